// The single-line edit and its key screening.
#pragma once

#include "controls.h"

using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

// Single-line edit. Every typed character passes through OnKeyPress first;
// the handler may change it, and setting it to '\0' drops it. Backspace (8),
// Enter (13) and Escape (27) arrive as characters too. Keys that type
// nothing, pasted text and text set by the program are not screened.
class TEdit : public TControl {
public:
    explicit TEdit(TComponent* Owner);
    TextProperty Text;
    Property<bool> ReadOnly;
    TKeyPressEvent OnKeyPress;
    // Feeds one character as if typed: runs OnKeyPress, then edits the text
    // at the cursor (Backspace deletes before it).
    // Works whether or not the edit could have the keyboard focus; Enter in
    // a window with a default button presses that button instead.
    void TypeChar(char key);

    // Used by the edit's widget: screens one typed character. Returns the
    // character to take, '\0' to drop it.
    char ScreenKey(char key);
    // Edits the text as the character does (Backspace, Enter and Escape
    // change nothing but Backspace's deletion).
    void ApplyKey(char key);
protected:
    void ColorChanged() override;
};
