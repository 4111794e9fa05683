#include "console_run.h"

#include <QProcess>

int RunProgramInConsole(const ProgramRun& run) {
    QProcess process;
    process.setProgram(QString::fromStdString(run.Program));
    process.setWorkingDirectory(QString::fromStdString(run.WorkingDir));
    process.start();
    if (!process.waitForStarted()) return -1;
    process.closeWriteChannel();
    process.waitForFinished(-1);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}
