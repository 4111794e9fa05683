// The standard edit actions: cut, copy and paste on the edit control that
// has the focus (an entry field, a grid's cell editor, a text view).
#pragma once

#include "actions.h"

enum class TEditCommand { Cut, Copy, Paste };

// Keeps Enabled in step with the focused edit control and the clipboard:
// cut while the control has selected text and can be edited, copy while it
// has selected text, paste while it can be edited and the clipboard holds
// text; all three are disabled while no shown and enabled edit control has
// the focus. While the menu bar holds the keyboard, the control the user was
// in keeps its place. Execute does what the control's own command does (a
// paste is not screened); an OnExecute handler, when set, runs instead.
class TEditAction : public TAction {
public:
    TEditAction(TComponent* Owner, TEditCommand command);
    ~TEditAction() override;
    void Execute() override;
    // Sets Enabled for the focused control and the clipboard as they are.
    void Update();

private:
    TEditCommand command_;
};

class TEditCut : public TEditAction {
public:
    explicit TEditCut(TComponent* Owner) : TEditAction(Owner, TEditCommand::Cut) {}
};

class TEditCopy : public TEditAction {
public:
    explicit TEditCopy(TComponent* Owner) : TEditAction(Owner, TEditCommand::Copy) {}
};

class TEditPaste : public TEditAction {
public:
    explicit TEditPaste(TComponent* Owner) : TEditAction(Owner, TEditCommand::Paste) {}
};
