#include "controls.h"

#include "forms.h"

#include <QEvent>
#include <algorithm>

namespace {

// Lays out a control's aligned children whenever its client area changes
// size.
class ResizeWatcher : public QObject {
public:
    explicit ResizeWatcher(TControl* control) : control_(control) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) control_->Realign();
        return QObject::eventFilter(watched, event);
    }

private:
    TControl* control_;
};

bool IsFormWidget(const QWidget* widget) { return widget && widget->property("kaploForm").toBool(); }

bool Contains(const QWidget* outer, const QWidget* inner) { return inner == outer || outer->isAncestorOf(inner); }

// A control the user can see and reach with Tab, so it takes keys.
bool TakesKeys(const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && widget->isVisible() &&
           widget->isEnabled();
}

// Keys go to the focused control of a window even while that control is
// hidden: a hidden entry field would take typed and pasted text, a hidden
// button would answer Space. So the focus leaves a control as it is hidden,
// for the window itself, where keys do nothing until a control appears.
void LeaveBeforeHiding(QWidget* control) {
    QWidget* window = control->window();
    if (window == control) return;  // not placed in a window
    if (QWidget* focus = window->focusWidget(); focus && Contains(control, focus))
        window->setFocus(Qt::OtherFocusReason);
}

// A control that appears while its window's focus rests on no shown control
// takes the focus: itself when it takes keys, else the first control inside
// it that does, in the keyboard order. A window not yet shown leaves this to
// its first showing.
void TakeOnAppearing(QWidget* control) {
    QWidget* window = control->window();
    if (window == control || !control->isVisible()) return;
    if (QWidget* focus = window->focusWidget(); focus && focus != window && focus->isVisible()) return;
    QWidget* candidate = control;
    do {
        if (Contains(control, candidate) && TakesKeys(candidate)) {
            candidate->setFocus(Qt::OtherFocusReason);
            return;
        }
        candidate = candidate->nextInFocusChain();
    } while (candidate && candidate != control);
}

}  // namespace

TControl::TControl(TComponent* Owner, QWidget* widget)
    : TComponent(Owner),
      Visible([this] { return visible_; }, [this](const bool& v) { DoSetVisible(v); }),
      Enabled([this] { return enabled_; },
              [this](const bool& v) {
                  enabled_ = v;
                  ApplyEnabled();
              }),
      Left([this] { return CurrentBounds().x(); },
           [this](const int& v) {
               const QRect r = CurrentBounds();
               SetBounds(v, r.y(), r.width(), r.height());
           }),
      Top([this] { return CurrentBounds().y(); },
          [this](const int& v) {
              const QRect r = CurrentBounds();
              SetBounds(r.x(), v, r.width(), r.height());
          }),
      Width([this] { return CurrentBounds().width(); },
            [this](const int& v) {
                const QRect r = CurrentBounds();
                SetBounds(r.x(), r.y(), v, r.height());
            }),
      Height([this] { return CurrentBounds().height(); },
             [this](const int& v) {
                 const QRect r = CurrentBounds();
                 SetBounds(r.x(), r.y(), r.width(), v);
             }),
      Align([this] { return align_; },
            [this](const TAlign& v) {
                align_ = v;
                if (parent_ && v != alNone) {
                    parent_->WatchClientResize();
                    parent_->Realign();
                }
            }),
      Hint(hint_, [this] { UpdateToolTip(); }),
      ShowHint([this] { return showHint_; },
               [this](const bool& v) {
                   showHint_ = v;
                   showHintSet_ = true;
                   UpdateToolTip();
               }),
      TabStop([this] { return widget_ && (widget_->focusPolicy() & Qt::TabFocus) != 0; },
              [this](const bool& v) {
                  if (widget_) widget_->setFocusPolicy(v ? Qt::StrongFocus : Qt::ClickFocus);
              }),
      Color([this] { return color_; },
            [this](const TColor& v) {
                color_ = v;
                ColorChanged();
            }),
      Font(&font_),
      widget_(widget) {
    font_.OnChange = [this] { ApplyFont(); };
    if (widget_) {
        const QRect r = widget_->geometry();
        left_ = r.x();
        top_ = r.y();
        width_ = r.width();
        height_ = r.height();
    }
    // Controls are placed in the window that owns them until they are given
    // another parent.
    if (auto* ownerControl = dynamic_cast<TControl*>(Owner); ownerControl && widget_ && !IsFormWidget(widget_))
        AttachTo(ownerControl, true);
}

TControl::~TControl() {
    // Owned components go first, while this control's widget still exists.
    DestroyComponents();
    for (TControl* child : children_) child->parent_ = nullptr;
    children_.clear();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    }
    delete resizeWatcher_;
    resizeWatcher_ = nullptr;
    if (widget_) delete widget_.data();
}

void TControl::SetParent(TControl* parent) { AttachTo(parent, true); }

void TControl::AttachTo(TControl* parent, bool moveWidget) {
    if (parent_ != parent) {
        if (parent_) {
            auto& siblings = parent_->children_;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        }
        parent_ = parent;
        if (parent_) parent_->children_.push_back(this);
    }
    if (moveWidget && widget_ && parent_ && parent_->ClientWidget()) {
        widget_->setParent(parent_->ClientWidget());
        widget_->setGeometry(left_, top_, width_, height_);
        widget_->setVisible(visible_);
    }
    if (parent_ && align_ != alNone) {
        parent_->WatchClientResize();
        parent_->Realign();
    }
}

void TControl::SetBounds(int left, int top, int width, int height) {
    DoSetBounds(left, top, std::max(width, 0), std::max(height, 0));
}

void TControl::DoSetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (widget_) widget_->setGeometry(left, top, width, height);
    // A hidden widget gets its resize event only when shown; lay out now.
    Realign();
}

QRect TControl::CurrentBounds() const { return QRect(left_, top_, width_, height_); }

void TControl::DoSetVisible(bool visible) {
    visible_ = visible;
    if (widget_ && !visible) LeaveBeforeHiding(widget_);
    if (widget_ && (widget_->parentWidget() || IsFormWidget(widget_))) widget_->setVisible(visible);
    if (parent_ && align_ != alNone) parent_->Realign();
    if (widget_ && visible) TakeOnAppearing(widget_);
}

void TControl::ApplyEnabled() {
    if (widget_) widget_->setEnabled(enabled_);
}

void TControl::ColorChanged() {
    if (!widget_) return;
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, ToQColor(color_));
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(true);
}

void TControl::ApplyFont() {
    if (widget_) {
        widget_->setFont(ToQFont(font_));
        QPalette palette = widget_->palette();
        const QColor color = ToQColor(font_.Color);
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::Text, color);
        palette.setColor(QPalette::ButtonText, color);
        widget_->setPalette(palette);
    }
    FontChanged();
}

void TControl::UpdateToolTip() {
    if (!widget_) return;
    // Hints show unless they were switched off for this control.
    const bool show = showHint_ || !showHintSet_;
    widget_->setToolTip(show ? QString::fromStdString(hint_) : QString());
}

// A control hidden in its window is not given the focus: keys would reach
// it unseen.
void TControl::SetFocus() {
    if (widget_ && widget_->isVisibleTo(widget_->window())) widget_->setFocus(Qt::OtherFocusReason);
}

void TControl::WatchClientResize() {
    if (resizeWatcher_ || !ClientWidget()) return;
    resizeWatcher_ = new ResizeWatcher(this);
    ClientWidget()->installEventFilter(resizeWatcher_);
}

void TControl::Realign() {
    QWidget* client = ClientWidget();
    if (!client) return;
    int top = 0, bottom = client->height(), left = 0, right = client->width();
    for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
        // Copy: laying out a child never changes the list, but be safe
        // against handlers that might.
        const std::vector<TControl*> children = children_;
        for (TControl* child : children) {
            if (child->align_ != pass || !child->visible_) continue;
            const QRect r = child->CurrentBounds();
            switch (pass) {
            case alTop:
                child->DoSetBounds(left, top, std::max(right - left, 0), r.height());
                top += r.height();
                break;
            case alBottom:
                child->DoSetBounds(left, bottom - r.height(), std::max(right - left, 0), r.height());
                bottom -= r.height();
                break;
            case alLeft:
                child->DoSetBounds(left, top, r.width(), std::max(bottom - top, 0));
                left += r.width();
                break;
            case alRight:
                child->DoSetBounds(right - r.width(), top, r.width(), std::max(bottom - top, 0));
                right -= r.width();
                break;
            case alClient:
                child->DoSetBounds(left, top, std::max(right - left, 0), std::max(bottom - top, 0));
                break;
            case alNone:
                break;
            }
        }
    }
}

void SetTabOrder(std::initializer_list<TControl*> controls) {
    QWidget* previous = nullptr;
    for (TControl* control : controls) {
        QWidget* widget = control ? control->Widget() : nullptr;
        if (!widget) continue;
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

TForm* ParentForm(TControl* control) {
    for (TControl* c = control; c; c = c->Parent())
        if (auto* form = dynamic_cast<TForm*>(c)) return form;
    for (TComponent* c = control; c; c = c->Owner())
        if (auto* form = dynamic_cast<TForm*>(c)) return form;
    return nullptr;
}
