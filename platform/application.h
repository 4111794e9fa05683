// The application object: creates the windows, runs the message loop, and
// is the one door to the user (see interaction.h).
#pragma once

#include "exceptions.h"
#include "forms.h"
#include "interaction.h"

#include <memory>
#include <new>

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // Makes sure a Qt application exists.
    void Initialize();

    // Creates a window owned by the application and stores it in ref. The
    // first window created becomes the main window.
    // The reference is set before the window's constructor runs, so that
    // its creation handler can already use the global pointer.
    template <class F>
    void CreateForm(F*& ref) {
        void* memory = ::operator new(sizeof(F));
        ref = static_cast<F*>(memory);
        const bool first = !MainForm;
        if (first) MainForm = ref;
        try {
            new (memory) F(this);
        } catch (...) {
            ::operator delete(memory);
            ref = nullptr;
            if (first) MainForm = nullptr;
            throw;
        }
    }

    // Shows the main window and dispatches events until it has closed;
    // then destroys the windows the application owns.
    void Run();
    // Ends Run (closing the main window does this).
    void Terminate();
    bool Terminated() const { return terminated_; }
    TForm* MainForm = nullptr;

    int MessageBox(const AnsiString& text, const AnsiString& caption, int flags);
    void ShowException(const Exception* e);
    void ShowException(const AnsiString& message);
    // Opens the help file with the desktop's viewer; a missing file, or one
    // no viewer can show, gets a stop box that names it. False when nothing
    // was shown.
    bool HelpCommand(int command, long data);
    int RunProgram(const ProgramRun& run);

    AnsiString HelpFile;
    AnsiString ExeName;  // full path of the program file
    AnsiString Title;

    // Runs an event handler; an exception it raises ends the handler and is
    // shown in the exception box, and the program goes on.
    void Dispatch(const std::function<void()>& handler);

    Interaction& UI() { return *interaction_; }
    // Replaces the interaction (tests); nullptr restores the Qt one.
    void SetInteraction(Interaction* interaction);

private:
    class QEventLoop* runLoop_ = nullptr;
    bool terminated_ = false;
    QtInteraction qtInteraction_;
    Interaction* interaction_ = &qtInteraction_;
};

extern TApplication* Application;
