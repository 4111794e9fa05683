#include "application.h"

#include "german_desktop.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>

// Created on first start-up of the program and never destroyed: the
// windows it still owns at the very end go with the process, so nothing
// depends on the order in which static objects are torn down.
TApplication* Application = new TApplication();

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() = default;

void TApplication::Initialize() {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "kaplo1";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);  // lives as long as the program
    }
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        // Run ends when the main window closes, not when some window is the
        // last one left.
        app->setQuitOnLastWindowClosed(false);
    SetUpGermanDesktop();
    ExeName = QCoreApplication::applicationFilePath().toStdString();
    if (Title.empty()) Title = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
}

void TApplication::Run() {
    if (!MainForm) return;
    Initialize();
    terminated_ = false;
    MainForm->Show();
    if (!terminated_ && MainForm && MainForm->Visible) {
        QEventLoop loop;
        runLoop_ = &loop;
        loop.exec();
        runLoop_ = nullptr;
    }
    // The program's life ends with its main window: all windows go now,
    // while Qt can still tear them down.
    MainForm = nullptr;
    DestroyComponents();
}

void TApplication::Terminate() {
    terminated_ = true;
    if (runLoop_) runLoop_->quit();
}

int TApplication::MessageBox(const AnsiString& text, const AnsiString& caption, int flags) {
    return UI().MessageBox(text, caption, flags);
}

void TApplication::ShowException(const Exception* e) { UI().ShowException(e ? e->Message : AnsiString()); }

void TApplication::ShowException(const AnsiString& message) { UI().ShowException(message); }

// The desktop's viewer stands in for the help program. A missing help file,
// or one no viewer can show, is named in a stop box: the desktop would fail
// without a word.
bool TApplication::HelpCommand(int command, long data) {
    if (!QFileInfo(QString::fromStdString(HelpFile)).isFile()) {
        MessageBox("Die Hilfedatei " + HelpFile + " wurde nicht gefunden.", "Fehler", MB_ICONSTOP | MB_OK);
        return false;
    }
    if (!UI().HelpCommand(HelpFile, command, data)) {
        MessageBox("Die Hilfedatei " + HelpFile + " kann nicht angezeigt werden.", "Fehler", MB_ICONSTOP | MB_OK);
        return false;
    }
    return true;
}

int TApplication::RunProgram(const ProgramRun& run) { return UI().RunProgram(run); }

void TApplication::Dispatch(const std::function<void()>& handler) {
    if (!handler) return;
    try {
        handler();
    } catch (const Exception& e) {
        ShowException(&e);
    } catch (const std::exception& e) {
        ShowException(AnsiString(e.what()));
    } catch (...) {
        ShowException(AnsiString("Unbekannte Ausnahme"));
    }
}

void TApplication::SetInteraction(Interaction* interaction) {
    interaction_ = interaction ? interaction : &qtInteraction_;
}
