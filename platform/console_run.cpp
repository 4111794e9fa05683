#include "console_run.h"

#include "codepage.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class ConsoleWindow : public QWidget {
public:
    explicit ConsoleWindow(QProcess& process) : process_(process) {
        setObjectName(ConsoleWindowName);
        setWindowFlag(Qt::Window);
        setWindowModality(Qt::ApplicationModal);
        setFocusPolicy(Qt::StrongFocus);
        resize(640, 400);
        output_ = new QPlainTextEdit(this);
        output_->setReadOnly(true);
        output_->setFocusPolicy(Qt::NoFocus);
        output_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        output_->setStyleSheet("QPlainTextEdit { background: black; color: #c0c0c0; }");
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(output_);
    }

    void AppendOutput(const QByteArray& bytes) {
        output_->moveCursor(QTextCursor::End);
        output_->insertPlainText(QString::fromStdString(Cp1252ToUtf8(std::string_view(bytes.data(), bytes.size()))));
        output_->moveCursor(QTextCursor::End);
    }

    QString Output() const { return output_->toPlainText(); }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
            case Qt::Key_Shift:
            case Qt::Key_Control:
            case Qt::Key_Alt:
            case Qt::Key_AltGr:
            case Qt::Key_Meta:
            case Qt::Key_CapsLock:
                return;  // not a key the program can read
            default:
                break;
        }
        const std::string text = Utf8ToCp1252(event->text().toStdString());
        HandKeyToProgram(text.empty() ? '\r' : text.front());
    }

    void closeEvent(QCloseEvent* event) override {
        // The window closes when the program ends; until then a close request
        // is taken as the key a waiting program asks for.
        if (process_.state() != QProcess::NotRunning) {
            HandKeyToProgram('\r');
            event->ignore();
        } else {
            event->accept();
        }
    }

private:
    void HandKeyToProgram(char key) {
        if (process_.state() == QProcess::Running) process_.write(&key, 1);
    }

    QProcess& process_;
    QPlainTextEdit* output_;
};

}  // namespace

int RunProgramInConsole(const ProgramRun& run) {
    QProcess process;
    process.setProgram(QString::fromStdString(run.Program));
    process.setWorkingDirectory(QString::fromStdString(run.WorkingDir));
    process.setProcessChannelMode(QProcess::MergedChannels);

    ConsoleWindow window(process);
    window.setWindowTitle(QFileInfo(process.program()).fileName());
    QEventLoop loop;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &window,
                     [&] { window.AppendOutput(process.readAllStandardOutput()); });
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);

    process.start();
    if (!process.waitForStarted()) return -1;
    // Standard input stays open: a program that waits for a key must block
    // until the user presses one, not read the end of its input.
    window.show();
    window.activateWindow();
    window.setFocus();
    if (process.state() != QProcess::NotRunning) loop.exec();
    window.hide();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}
