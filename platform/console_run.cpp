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

#include <string>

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
        if (bytes.isEmpty()) return;
        keyAfterLastOutput_ = false;
        output_->moveCursor(QTextCursor::End);
        output_->insertPlainText(QString::fromStdString(Cp1252ToUtf8(std::string_view(bytes.data(), bytes.size()))));
        output_->moveCursor(QTextCursor::End);
    }

    QString Output() const { return output_->toPlainText(); }

    // Whether the user pressed a key after the program's last output: a
    // program that waited for a key has had its answer already.
    bool KeyAfterLastOutput() const { return keyAfterLastOutput_; }

    // Keeps the window open on a program that has ended until a key is
    // pressed or the window is closed.
    void WaitForKey(QEventLoop& loop) {
        waitingLoop_ = &loop;
        loop.exec();
        waitingLoop_ = nullptr;
    }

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
        if (waitingLoop_) {
            waitingLoop_->quit();
            return;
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
            if (waitingLoop_) waitingLoop_->quit();
            event->accept();
        }
    }

private:
    void HandKeyToProgram(char key) {
        if (process_.state() != QProcess::Running) return;
        process_.write(&key, 1);
        keyAfterLastOutput_ = true;
    }

    QProcess& process_;
    QPlainTextEdit* output_;
    bool keyAfterLastOutput_ = false;
    QEventLoop* waitingLoop_ = nullptr;
};

QByteArray EndOfFailedRun(const QProcess& process) {
    const std::string how = process.exitStatus() == QProcess::NormalExit
                                ? "mit dem Status " + std::to_string(process.exitCode()) + " beendet"
                                : std::string("abgebrochen");
    return QByteArray::fromStdString(Utf8ToCp1252("\n*** Das Programm wurde " + how +
                                                  ".\n*** Bitte eine beliebige Taste drücken.\n"));
}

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
    window.AppendOutput(process.readAllStandardOutput());
    const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // A failed run leaves its window open so that its messages can be read,
    // unless the program itself waited for a key after its last words.
    if (status != 0 && !window.KeyAfterLastOutput() && window.isVisible()) {
        window.AppendOutput(EndOfFailedRun(process));
        window.WaitForKey(loop);
    }
    window.hide();
    return status;
}
