/*
 * Maps the component layer's actions, menus and tool buttons onto Qt objects. Each TAction keeps
 * its enabled state in a QAction of its own. The items and buttons bound to an action follow that
 * QAction's changed signal and are enabled only while both their own flag and the action are.
 * Choosing an item or button runs its OnClick, else its action's Execute, through
 * Application->Dispatch. A menu item trades its QAction for a QMenu's action when it gets its
 * first sub-item.
 */
#include "actions.h"

#include "application.h"
#include "forms.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

// ---- Actions --------------------------------------------------------------

TAction::TAction(TComponent* Owner)
    : TComponent(Owner),
      Enabled([this] { return state_->isEnabled(); }, [this](const bool& v) { state_->setEnabled(v); }),
      state_(new QAction()) {}

// The action owns its parentless QAction; connections that controls made to it end with it.
TAction::~TAction() { delete state_; }

void TAction::Execute() {
    if (!OnExecute) return;
    // The handler is copied first, so a handler that replaces OnExecute while it runs does not
    // destroy the function being called.
    const TNotifyEvent handler = OnExecute;
    Application->Dispatch([&] { handler(this); });
}

// ---- Menus ----------------------------------------------------------------

bool IsMenuWidget(const QWidget* widget) {
    return qobject_cast<const QMenuBar*>(widget) || qobject_cast<const QMenu*>(widget);
}

namespace {

QKeySequence ToQKeySequence(const TShortCut& shortCut) {
    // Key 0 gives an empty sequence, which sets no shortcut; ShortCut('S', ssCtrl) gives Ctrl+S.
    if (shortCut.Key == 0) return QKeySequence();
    Qt::KeyboardModifiers modifiers;
    if (shortCut.Shift & ssShift) modifiers |= Qt::ShiftModifier;
    if (shortCut.Shift & ssAlt) modifiers |= Qt::AltModifier;
    if (shortCut.Shift & ssCtrl) modifiers |= Qt::ControlModifier;
    // Qt's codes of letters and digits are their upper-case characters.
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(shortCut.Key)));
}

// Escape closes a menu of the menu bar and leaves the bar as well, as
// Escape in the bar itself does: the keyboard goes back to the control the
// user was in, and what is typed next reaches it.
class Menu : public QMenu {
protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool escape = event->matches(QKeySequence::Cancel);
        QMenu::keyPressEvent(event);
        if (!escape || QApplication::activePopupWidget()) return;  // a submenu went, its menu stays
        // The menu action is associated with the bar that shows the menu; only a bar holding the
        // keyboard gets a second Escape, which makes it let go.
        for (QObject* holder : menuAction()->associatedObjects())
            if (auto* bar = qobject_cast<QMenuBar*>(holder); bar && bar->hasFocus()) {
                QKeyEvent leave(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(bar, &leave);
            }
    }
};

}  // namespace

// Each property change runs ApplyState, so the QAction shows the stored values after every change.
TMenuItem::TMenuItem(TComponent* Owner)
    : TComponent(Owner),
      Caption(caption_, [this] { ApplyState(); }),
      Visible(visible_, [this] { ApplyState(); }),
      Enabled(enabled_, [this] { ApplyState(); }) {
    qaction_ = new QAction();
    // The connection lives on qaction_, so it ends when BecomeMenu deletes that action; the menu
    // action that replaces it is not connected to Click.
    QObject::connect(qaction_, &QAction::triggered, qaction_, [this] { Click(); });
}

TMenuItem::~TMenuItem() {
    if (qmenu_) delete qmenu_;  // takes its menu action along
    else delete qaction_;
}

void TMenuItem::ApplyState() {
    if (!qaction_) return;
    qaction_->setText(QString::fromStdString(caption_));
    if (qmenu_) qmenu_->setTitle(QString::fromStdString(caption_));
    qaction_->setVisible(visible_);
    // An item left enabled but bound to a disabled action is greyed out; the changed signal reruns
    // this once the action is enabled again.
    qaction_->setEnabled(enabled_ && (!action_ || action_->Enabled));
    qaction_->setSeparator(separator_);
    qaction_->setStatusTip(QString::fromStdString(hint_));
    qaction_->setToolTip(QString::fromStdString(hint_));
    if (action_) {
        if (images_) qaction_->setIcon(images_->Icon(action_->ImageIndex));
        if (!qmenu_) qaction_->setShortcut(ToQKeySequence(action_->ShortCut));
    }
}

// An item that gets items of its own turns into a menu; where it is
// already shown, the menu takes its place.
void TMenuItem::BecomeMenu() {
    if (qmenu_) return;
    qmenu_ = new Menu();
    QAction* menuAction = qmenu_->menuAction();
    if (container_) {
        // Inserting the menu action before the old one and then removing the old one keeps the
        // item's place in its menu or bar.
        container_->insertAction(qaction_, menuAction);
        container_->removeAction(qaction_);
    }
    delete qaction_;
    qaction_ = menuAction;
    ApplyState();
}

void TMenuItem::Add(TMenuItem* item) {
    if (!item) return;
    // The parent becomes a menu before the child's action can be added to it; container_ lets the
    // child later swap itself in place.
    BecomeMenu();
    qmenu_->addAction(item->qaction_);
    item->container_ = qmenu_;
    items_.push_back(item);
}

void TMenuItem::SetAction(TAction* action, TImageList* images) {
    action_ = action;
    images_ = images;
    if (action_) {
        // Caption and hint are copied once; later changes to the action's texts do not reach the
        // item.
        caption_ = action_->Caption;
        hint_ = action_->Hint;
        QObject::connect(action_->State(), &QAction::changed, qaction_, [this] { ApplyState(); });
    }
    ApplyState();
}

void TMenuItem::SetSeparator() {
    separator_ = true;
    ApplyState();
}

void TMenuItem::Click() {
    if (OnClick) {
        const TNotifyEvent handler = OnClick;
        Application->Dispatch([&] { handler(this); });
    } else if (action_) {
        action_->Execute();
    }
}

TMainMenu::TMainMenu(TComponent* Owner) : TComponent(Owner), bar_(new QMenuBar) {}

TMainMenu::~TMainMenu() {
    // The form's Menu is cleared so it does not point at a deleted menu; the QPointer is null if
    // the bar was already deleted elsewhere.
    if (form_) form_->Menu = nullptr;
    if (bar_) delete bar_.data();
}

void TMainMenu::Add(TMenuItem* menu) {
    if (!menu || !bar_) return;
    bar_->addAction(menu->qaction_);
    menu->container_ = bar_.data();
    items_.push_back(menu);
}

// ---- Tool bar -------------------------------------------------------------

namespace {

// Valid only while widget_ still holds the QToolButton, that is before SetSeparator replaces it.
QToolButton* ToolButtonOf(const QPointer<QWidget>& widget) { return static_cast<QToolButton*>(widget.data()); }

}  // namespace

TToolButton::TToolButton(TComponent* Owner) : TControl(Owner, new QToolButton) {
    QToolButton* button = ToolButtonOf(widget_);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(23, 22);
    QObject::connect(button, &QToolButton::clicked, button, [this] { Click(); });
}

void TToolButton::SetAction(TAction* action, TImageList* images) {
    action_ = action;
    if (!action_) return;
    SetImage(action_->ImageIndex, images);
    Hint = action_->Hint;
    // Tied to the widget, so the connection ends when the widget is deleted, as SetSeparator does.
    if (widget_) QObject::connect(action_->State(), &QAction::changed, widget_.data(), [this] { ApplyEnabled(); });
    ApplyEnabled();
}

void TToolButton::ApplyEnabled() {
    if (widget_) widget_->setEnabled(enabled_ && (!action_ || action_->Enabled));
}

// A separator is a gap, not a button: screen readers and automated use
// find no button there.
void TToolButton::SetSeparator(int width) {
    if (separator_ || !widget_) return;
    separator_ = true;
    QWidget* button = widget_.data();
    // The gap takes the button's parent and visibility; made before Add, it is the widget Add puts
    // in the row.
    auto* gap = new QWidget(button->parentWidget());
    gap->setFixedSize(width, 22);
    gap->setVisible(button->isVisibleTo(button->parentWidget()));
    widget_ = gap;
    delete button;
}

void TToolButton::SetImage(int imageIndex, TImageList* images) {
    if (widget_ && images && !separator_) ToolButtonOf(widget_)->setIcon(images->Icon(imageIndex));
}

// The hint names the button for screen readers and automated use.
void TToolButton::UpdateToolTip() {
    TControl::UpdateToolTip();
    if (widget_ && !separator_) widget_->setAccessibleName(QString::fromStdString(hint_));
}

void TToolButton::Click() {
    if (separator_) return;
    if (OnClick) {
        const TNotifyEvent handler = OnClick;
        Application->Dispatch([&] { handler(this); });
    } else if (action_) {
        action_->Execute();
    }
}

// The tool bar lines its buttons up.
void TToolButton::DoSetBounds(int, int, int width, int) {
    if (separator_ && widget_) widget_->setFixedWidth(width);
}

QRect TToolButton::CurrentBounds() const { return widget_ ? widget_->geometry() : QRect(); }

TToolBar::TToolBar(TComponent* Owner) : TControl(Owner, new QWidget) {
    auto* layout = new QHBoxLayout(widget_);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    layout->addStretch(1);
    SetBounds(0, 0, 200, 29);
    Align = alTop;
}

void TToolBar::Add(TToolButton* button) {
    if (!button || !widget_) return;
    button->AttachTo(this, false);
    auto* layout = static_cast<QHBoxLayout*>(widget_->layout());
    // Inserted before the stretch: with two buttons the layout holds three items, so the third
    // button goes to index 2.
    layout->insertWidget(layout->count() - 1, button->Widget());
    if (button->Widget()) button->Widget()->setVisible(button->Visible);
}
