// Visible controls: each wraps a widget placed in its parent's client area.
#pragma once

#include "components.h"
#include "graphics.h"
#include "property.h"

#include <QPointer>
#include <QWidget>
#include <initializer_list>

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

    // Hiding a control that holds its window's focus hands the focus to the
    // window itself; a control that appears while no shown control of its
    // window has the focus takes it. Keys thus reach only what is shown.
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
    TFont* Font;  // a change shows at once

    void Show() { Visible = true; }
    void Hide() { Visible = false; }
    void SetFocus();  // not while hidden in its window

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
    // Shows Enabled on the widget.
    virtual void ApplyEnabled();
    virtual void UpdateToolTip();
    void WatchClientResize();
    void ApplyFont();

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

class TForm;
// The window the control is placed in (or owned by), if any.
TForm* ParentForm(TControl* control);

// Sets the keyboard order of the controls, first to last.
void SetTabOrder(std::initializer_list<TControl*> controls);
