// Labels, push buttons and panels.
#pragma once

#include "controls.h"

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* Owner);
    TextProperty Caption;

protected:
    void FontChanged() override;
    void ColorChanged() override;
};

class TButton : public TControl {
public:
    explicit TButton(TComponent* Owner);
    TextProperty Caption;
    TNotifyEvent OnClick;
    // A default button is pressed by Enter anywhere in its window.
    Property<bool> Default;
    // Non-zero: pressing the button ends its modal window with this result.
    int ModalResult = 0;
    // Presses the button: runs OnClick through the application's dispatch.
    void Click();

private:
    bool default_ = false;
};

// The enabled, visible default button of the window the control is in, if
// there is one.
TButton* FindDefaultButton(TControl* control);

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TControl {
public:
    explicit TPanel(TComponent* Owner);
    TextProperty Caption;
    // The frame: outer and inner bevel.
    void SetBevels(TBevelCut outer, TBevelCut inner);
};
