// The status bar: panels, or one simple text.
#pragma once

#include "controls.h"

class QLabel;

class TStatusPanel {
public:
    explicit TStatusPanel(std::function<void()> changed);
    TextProperty Text;
    int Width = 50;

private:
    AnsiString text_;
    std::function<void()> changed_;
};

class TStatusPanels {
public:
    std::vector<TStatusPanel*> Items;
    int Count() const { return static_cast<int>(Items.size()); }
    TStatusPanel* operator[](int index) const { return Items.at(index); }
};

// Status bar: panels, or in simple mode only the simple text.
class TStatusBar : public TControl {
public:
    explicit TStatusBar(TComponent* Owner);
    ~TStatusBar() override;
    TStatusPanels* Panels;
    void AddPanel(int width);
    TextProperty SimpleText;
    Property<bool> SimplePanel;
    // What the bar shows right now.
    AnsiString ShownText() const;

private:
    void UpdateShown();
    AnsiString simpleText_;
    bool simplePanel_ = false;
    QLabel* simpleLabel_ = nullptr;
    std::vector<QLabel*> panelLabels_;
};
