#include "edit_actions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <vector>

namespace {

// Follows the keyboard focus, the focused control's selection and the
// clipboard, and brings the standard edit actions up to date whenever one of
// them changes. Lives as long as the Qt application.
class EditFocus : public QObject {
public:
    // nullptr while there is no Qt application.
    static EditFocus* Instance() {
        static QPointer<EditFocus> instance;
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        if (!instance && app) instance = new EditFocus(app);
        return instance;
    }

    void Add(TEditAction* action) { actions_.push_back(action); }
    void Remove(TEditAction* action) { std::erase(actions_, action); }

    // The control the actions work on, when it is an entry field or a cell
    // editor, or a text view, and can take input: shown and enabled. A
    // control hidden with its window or a closed cell editor is none.
    QLineEdit* Line() const { return Usable() ? qobject_cast<QLineEdit*>(focused_.data()) : nullptr; }
    QPlainTextEdit* Text() const { return Usable() ? qobject_cast<QPlainTextEdit*>(focused_.data()) : nullptr; }
    bool ClipboardHoldsText() const { return clipboardHoldsText_; }

private:
    explicit EditFocus(QApplication* app) : QObject(app) {
        connect(app, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
        connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
            ReadClipboard();
            UpdateActions();
        });
        ReadClipboard();
        Follow(QApplication::focusWidget());
    }

    bool Usable() const { return focused_ && focused_->isVisible() && focused_->isEnabled(); }

    // The formats only: the text itself may be large, or far away.
    void ReadClipboard() {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        clipboardHoldsText_ = data && data->hasText();
    }

    void Follow(QWidget* now) {
        // The menu bar takes the focus while a menu is used from the
        // keyboard, and a window that is no longer active keeps its focused
        // control: the commands still mean the control the user was in.
        if (IsMenuWidget(now)) {
            KeepSelectionForTheMenu();
            UpdateActions();
            return;
        }
        if (!now && focused_ && focused_->window()->focusWidget() == focused_) {
            UpdateActions();
            return;
        }
        Watch(now);
        UpdateActions();
    }

    void Watch(QWidget* control) {
        for (const QMetaObject::Connection& connection : watching_) disconnect(connection);
        watching_.clear();
        if (focused_) focused_->removeEventFilter(this);
        focused_ = control;
        if (!control) return;
        control->installEventFilter(this);
        watching_.push_back(connect(control, &QObject::destroyed, this, [this] {
            focused_ = nullptr;
            UpdateActions();
        }));
        if (auto* line = qobject_cast<QLineEdit*>(control)) {
            NoteSelection(line);
            watching_.push_back(connect(line, &QLineEdit::selectionChanged, this, [this, line] {
                NoteSelection(line);
                UpdateActions();
            }));
        }
        if (auto* text = qobject_cast<QPlainTextEdit*>(control))
            watching_.push_back(connect(text, &QPlainTextEdit::selectionChanged, this, [this] { UpdateActions(); }));
    }

    // The control can stop taking input without losing the focus: its
    // window closes (a dialog), a cell editor closes, it is disabled.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Hide:
        case QEvent::Show:
        case QEvent::EnabledChange:
        case QEvent::ReadOnlyChange:
            if (watched == focused_) UpdateActions();
            break;
        default: break;
        }
        return false;
    }

    // A line edit drops its selection when the menu bar takes the focus
    // from the keyboard, so Kopieren in the menu opened with Alt would find
    // nothing to copy. The selection it had while it held the focus is put
    // back; the field keeps it when the focus returns from the menu.
    void NoteSelection(QLineEdit* line) {
        if (QApplication::focusWidget() != line) return;
        selectionStart_ = line->selectionStart();
        selectionLength_ = line->selectionLength();
    }

    void KeepSelectionForTheMenu() {
        QLineEdit* line = Line();
        if (line && !line->hasSelectedText() && selectionLength_ > 0) line->setSelection(selectionStart_, selectionLength_);
    }

    void UpdateActions() {
        for (TEditAction* action : actions_) action->Update();
    }

    std::vector<TEditAction*> actions_;
    QPointer<QWidget> focused_;
    std::vector<QMetaObject::Connection> watching_;
    bool clipboardHoldsText_ = false;
    int selectionStart_ = -1;
    int selectionLength_ = 0;
};

bool Allows(TEditCommand command, const EditFocus& focus) {
    const QLineEdit* line = focus.Line();
    const QPlainTextEdit* text = focus.Text();
    const bool selected = line ? line->hasSelectedText() : text && text->textCursor().hasSelection();
    const bool editable = line ? !line->isReadOnly() : text && !text->isReadOnly();
    switch (command) {
    case TEditCommand::Cut: return selected && editable;
    case TEditCommand::Copy: return selected;
    case TEditCommand::Paste: return editable && focus.ClipboardHoldsText();
    }
    return false;
}

// The control's own command, as its context menu or its keys run it.
template <class Control>
void Run(TEditCommand command, Control& control) {
    switch (command) {
    case TEditCommand::Cut: control.cut(); break;
    case TEditCommand::Copy: control.copy(); break;
    case TEditCommand::Paste: control.paste(); break;
    }
}

}  // namespace

TEditAction::TEditAction(TComponent* Owner, TEditCommand command) : TAction(Owner), command_(command) {
    if (EditFocus* focus = EditFocus::Instance()) focus->Add(this);
    Update();
}

TEditAction::~TEditAction() {
    if (EditFocus* focus = EditFocus::Instance()) focus->Remove(this);
}

void TEditAction::Update() {
    const EditFocus* focus = EditFocus::Instance();
    Enabled = focus && Allows(command_, *focus);
}

void TEditAction::Execute() {
    if (OnExecute) {
        TAction::Execute();
        return;
    }
    EditFocus* focus = EditFocus::Instance();
    if (!focus || !Allows(command_, *focus)) return;
    if (QLineEdit* line = focus->Line()) Run(command_, *line);
    else if (QPlainTextEdit* text = focus->Text()) Run(command_, *text);
}
