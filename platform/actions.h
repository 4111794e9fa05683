// Actions, menus and the tool bar.
#pragma once

#include "controls.h"
#include "image_list.h"

#include <QMenuBar>
#include <QPointer>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class TForm;

// Modifier keys of a shortcut, combined with |.
enum TShiftStateFlag { ssShift = 1, ssAlt = 2, ssCtrl = 4 };

// A key with its modifiers; Key is an upper-case letter or a digit, 0 for
// no shortcut.
struct TShortCut {
    char Key = 0;
    int Shift = 0;
};
inline TShortCut ShortCut(char key, int shift) { return TShortCut{key, shift}; }

// The menu bar and its menus. While one of them holds the keyboard, the
// control the user was in stays the one that edit commands and typing mean.
bool IsMenuWidget(const QWidget* widget);

class TAction : public TComponent {
public:
    explicit TAction(TComponent* Owner);
    ~TAction() override;
    // A disabled action disables the menu items and tool buttons that show
    // it; their own Enabled stays as it was set.
    Property<bool> Enabled;
    // The action's state as Qt holds it: the controls that show the action
    // follow its changes.
    QAction* State() const { return state_; }
    AnsiString Category;
    AnsiString Caption;  // '&' marks the accelerator
    AnsiString Hint;
    int ImageIndex = -1;
    TShortCut ShortCut;
    TNotifyEvent OnExecute;
    // Runs OnExecute (or the standard behaviour) through the dispatch.
    virtual void Execute();

private:
    QAction* state_;
};

class TActionList : public TComponent {
public:
    explicit TActionList(TComponent* Owner) : TComponent(Owner) {}
    TImageList* Images = nullptr;
};

// A menu or menu item. A menu item bound to an action takes caption, hint and
// image from it; enabling or hiding the item touches only the item.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* Owner);
    ~TMenuItem() override;
    void Add(TMenuItem* item);
    void SetAction(TAction* action, TImageList* images);
    void SetSeparator();
    TextProperty Caption;
    Property<bool> Visible;
    Property<bool> Enabled;
    TNotifyEvent OnClick;
    TAction* Action() const { return action_; }
    void Click();  // what choosing the item does
    QAction* QtAction() const { return qaction_; }
    QMenu* QtMenu() const { return qmenu_; }

private:
    friend class TMainMenu;
    void BecomeMenu();
    void ApplyState();
    AnsiString caption_;
    AnsiString hint_;
    bool visible_ = true;
    bool enabled_ = true;
    bool separator_ = false;
    TImageList* images_ = nullptr;
    QPointer<QWidget> container_;  // the menu or menu bar that shows the item
    TAction* action_ = nullptr;
    QAction* qaction_ = nullptr;
    QMenu* qmenu_ = nullptr;
    std::vector<TMenuItem*> items_;
};

// A menu bar; it shows once a form takes it as its Menu.
class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent* Owner);
    ~TMainMenu() override;  // a form showing the menu loses it
    void Add(TMenuItem* menu);
    TImageList* Images = nullptr;
    QMenuBar* Bar() const { return bar_; }
    const std::vector<TMenuItem*>& Items() const { return items_; }

private:
    friend class TForm;
    QPointer<QMenuBar> bar_;
    TForm* form_ = nullptr;  // the form whose Menu this is
    std::vector<TMenuItem*> items_;
};

class TToolBar;

class TToolButton : public TControl {
public:
    explicit TToolButton(TComponent* Owner);
    void SetAction(TAction* action, TImageList* images);
    void SetSeparator(int width);
    void SetImage(int imageIndex, TImageList* images);
    TNotifyEvent OnClick;
    TAction* Action() const { return action_; }
    void Click();
    bool IsSeparator() const { return separator_; }

protected:
    void DoSetBounds(int left, int top, int width, int height) override;
    QRect CurrentBounds() const override;
    void UpdateToolTip() override;
    void ApplyEnabled() override;

private:
    TAction* action_ = nullptr;
    bool separator_ = false;
};

class TToolBar : public TControl {
public:
    explicit TToolBar(TComponent* Owner);
    void Add(TToolButton* button);  // left to right
    TImageList* Images = nullptr;
};
