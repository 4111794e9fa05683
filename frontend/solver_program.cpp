#include "solver_program.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace {

bool IsProgramFile(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

bool IsSameFolder(const QString& a, const QString& b) {
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

}  // namespace

AnsiString SolverProgramName() {
#ifdef _WIN32
    return "tovikal.exe";
#else
    return "tovikal";
#endif
}

AnsiString FindSolverProgram(const AnsiString& frontEndProgram, const AnsiString& workingFolder) {
    const QString name = QString::fromStdString(SolverProgramName());
    const QString working = QString::fromStdString(workingFolder);

    if (!frontEndProgram.empty()) {
        const QFileInfo frontEnd(QString::fromStdString(frontEndProgram));
        if (frontEnd.isAbsolute()) {
            const QString beside = QDir(frontEnd.absolutePath()).filePath(name);
            if (IsProgramFile(beside)) return QDir::cleanPath(beside).toStdString();
        }
    }

    const QStringList searchPath = qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& folder : searchPath) {
        if (QDir::isRelativePath(folder) || IsSameFolder(folder, working)) continue;
        const QString candidate = QDir(folder).filePath(name);
        if (IsProgramFile(candidate)) return QDir::cleanPath(candidate).toStdString();
    }
    return {};
}
