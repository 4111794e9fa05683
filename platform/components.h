// The component tree: owners delete what they own, controls wrap a widget.
#pragma once

#include "ansistring.h"
#include "graphics.h"
#include "property.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TContextPopupEvent = std::function<void(TObject* Sender, const TPoint& MousePos, bool& Handled)>;

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* Owner);
    ~TComponent() override;  // deletes the owned components, newest first
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    AnsiString Name;
    TComponent* Owner() const { return owner_; }
    const std::vector<TComponent*>& Components() const { return owned_; }

private:
    TComponent* owner_;
    std::vector<TComponent*> owned_;
};

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// A visible control. Its widget lives inside the parent control's client
// area; positions are relative to that area, in pixels.
class TControl : public TComponent {
public:
    TControl(TComponent* Owner, QWidget* widget);
    ~TControl() override;

    QWidget* Widget() const { return widget_; }
    // The widget into which children of this control are placed.
    virtual QWidget* ClientWidget() const { return widget_; }

    void SetParent(TControl* parent);
    TControl* Parent() const { return parent_; }
    void SetBounds(int left, int top, int width, int height);

    Property<bool> Visible;
    Property<bool> Enabled;
    Property<int> Left;
    Property<int> Top;
    Property<int> Width;
    Property<int> Height;
    Property<TAlign> Align;
    TextProperty Hint;
    Property<bool> ShowHint;
    Property<bool> TabStop;
    Property<TColor> Color;
    TFont* Font;  // applied by ApplyFont after a change
    void ApplyFont();

    void Show() { Visible = true; }
    void Hide() { Visible = false; }
    void SetFocus();

    // Lays out children with an alignment inside the client area.
    void Realign();

protected:
    QPointer<QWidget> widget_;
    TControl* parent_ = nullptr;
    std::vector<TControl*> children_;
    TAlign align_ = alNone;
    AnsiString hint_;
    bool showHint_ = false;
    TFont font_;
};

// Sets the keyboard order of the controls, first to last.
void SetTabOrder(std::initializer_list<TControl*> controls);

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* Owner);
    TextProperty Caption;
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
};

// Single-line edit. Every typed character passes through OnKeyPress first;
// the handler may change it, and setting it to '\0' drops it. Backspace (8),
// Enter (13) and Escape (27) arrive as characters too. Keys that type
// nothing, pasted text and text set by the program are not screened.
class TEdit : public TControl {
public:
    explicit TEdit(TComponent* Owner);
    TextProperty Text;
    TKeyPressEvent OnKeyPress;
    // Feeds one character as if typed: runs OnKeyPress, then edits the text
    // at the cursor (Backspace deletes before it).
    void TypeChar(char key);
};

class TPanel : public TControl {
public:
    explicit TPanel(TComponent* Owner);
    TextProperty Caption;
};

class TPageControl;

class TTabSheet : public TControl {
public:
    TTabSheet(TComponent* Owner, TPageControl* pageControl);
    TextProperty Caption;
    TContextPopupEvent OnContextPopup;
    TPageControl* PageControl() const { return pageControl_; }

private:
    TPageControl* pageControl_;
};

class TPageControl : public TControl {
public:
    explicit TPageControl(TComponent* Owner);
    Property<TTabSheet*> ActivePage;
    const std::vector<TTabSheet*>& Pages() const { return pages_; }
    // Shows the page after the active one (used by "Weiter"); wraps around.
    void SelectNextPage(bool goForward = true);

private:
    friend class TTabSheet;
    std::vector<TTabSheet*> pages_;
};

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
};
