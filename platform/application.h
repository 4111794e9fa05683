// The application object: creates the windows, runs the message loop, and
// is the one door to the user (see interaction.h).
#pragma once

#include "exceptions.h"
#include "forms.h"
#include "interaction.h"

#include <memory>

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // Makes sure a Qt application exists.
    void Initialize();

    // Creates a window owned by the application and stores it in ref. The
    // first window created becomes the main window.
    template <class F>
    void CreateForm(F*& ref) {
        ref = new F(this);
        if (!MainForm) MainForm = ref;
    }

    // Shows the main window and dispatches events until it has closed.
    void Run();
    TForm* MainForm = nullptr;

    int MessageBox(const AnsiString& text, const AnsiString& caption, int flags);
    void ShowException(const Exception* e);
    void ShowException(const AnsiString& message);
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
    QtInteraction qtInteraction_;
    Interaction* interaction_ = &qtInteraction_;
};

extern TApplication* Application;
