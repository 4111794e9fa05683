// The component tree: owners delete what they own, controls wrap a widget.
#pragma once

#include "ansistring.h"
#include "graphics.h"
#include "property.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

class QLabel;
class QTabWidget;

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
    // Deletes the owned components now, newest first (the application does
    // this when the program ends, while the windows can still be torn down).
    void DestroyComponents();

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

    // Makes this control a child of parent; moveWidget false when the
    // parent's widget places ours itself (pages, tool bar buttons).
    void AttachTo(TControl* parent, bool moveWidget);

protected:
    // What differs between kinds of control: where the bounds go, how
    // showing works, what follows a font or colour change.
    virtual void DoSetBounds(int left, int top, int width, int height);
    virtual QRect CurrentBounds() const;
    virtual void DoSetVisible(bool visible);
    virtual void FontChanged() {}
    virtual void ColorChanged();
    virtual void UpdateToolTip();
    void WatchClientResize();

    QPointer<QWidget> widget_;
    TControl* parent_ = nullptr;
    std::vector<TControl*> children_;
    TAlign align_ = alNone;
    AnsiString hint_;
    bool showHint_ = false;
    TFont font_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    bool showHintSet_ = false;
    TColor color_ = clBtnFace;
    QObject* resizeWatcher_ = nullptr;
};

class TButton;
// The enabled, visible default button of the window the control is in, if
// there is one.
TButton* FindDefaultButton(TControl* control);
class TForm;
// The window the control is placed in (or owned by), if any.
TForm* ParentForm(TControl* control);

// Sets the keyboard order of the controls, first to last.
void SetTabOrder(std::initializer_list<TControl*> controls);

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

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TControl {
public:
    explicit TPanel(TComponent* Owner);
    TextProperty Caption;
    // The frame: outer and inner bevel.
    void SetBevels(TBevelCut outer, TBevelCut inner);
};

class TPageControl;

class TTabSheet : public TControl {
public:
    TTabSheet(TComponent* Owner, TPageControl* pageControl);
    ~TTabSheet() override;
    TextProperty Caption;
    TContextPopupEvent OnContextPopup;
    TPageControl* PageControl() const { return pageControl_; }

protected:
    void DoSetBounds(int left, int top, int width, int height) override;
    QRect CurrentBounds() const override;
    void DoSetVisible(bool visible) override;

private:
    friend class TPageControl;
    TPageControl* pageControl_;
    AnsiString caption_;
};

class TPageControl : public TControl {
public:
    explicit TPageControl(TComponent* Owner);
    ~TPageControl() override;
    Property<TTabSheet*> ActivePage;
    const std::vector<TTabSheet*>& Pages() const { return pages_; }
    // Shows the page after the active one (used by "Weiter"); wraps around.
    void SelectNextPage(bool goForward = true);
    QTabWidget* Tabs() const;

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

private:
    void UpdateShown();
    AnsiString simpleText_;
    bool simplePanel_ = false;
    QLabel* simpleLabel_ = nullptr;
    std::vector<QLabel*> panelLabels_;
};
