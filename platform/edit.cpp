/*
 * Connects the single-line edit to a Qt line edit whose key and input-method events pass through
 * TEdit's key screening. The widget turns each typed key into a cp1252 character and asks
 * ScreenKey which character to take. Then it either lets Qt apply the unchanged key itself or has
 * ApplyKey edit the text. TypeChar runs the same screening and editing without a widget event.
 * Text, ReadOnly and the colour act on the line edit directly and do nothing once the widget is
 * gone.
 */
#include "edit.h"

#include "application.h"
#include "codepage.h"
#include "std_controls.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class KeyEdit : public QLineEdit {
public:
    explicit KeyEdit(TEdit* edit) : edit_(edit) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // Chords with Ctrl or Meta, such as copy and paste shortcuts, type nothing here and reach
        // Qt unscreened; Enter and Escape count whatever the modifiers.
        const bool command = (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
        if (enter && FindDefaultButton(edit_)) {
            event->ignore();  // the window presses its default button
            return;
        }
        std::string typed;
        if (key == Qt::Key_Backspace && !command) typed = "\b";
        else if (enter) typed = "\r";
        else if (key == Qt::Key_Escape) typed = "\x1b";
        else if (!command && !event->text().isEmpty() && event->text().at(0).unicode() >= 0x20 && event->text().at(0).unicode() != 0x7F)
            typed = Utf8ToCp1252(event->text().toStdString());
        if (typed.empty()) {  // keys that type nothing are not screened
            QLineEdit::keyPressEvent(event);
            return;
        }
        // The handler may destroy the edit, so the guard stops any use of this widget afterwards.
        QPointer<KeyEdit> alive(this);
        if (typed.size() == 1) {
            const char screened = edit_->ScreenKey(typed[0]);
            if (!alive) return;
            // An unchanged key goes to Qt itself, keeping Qt's own handling of it; a changed one
            // is edited in by ApplyKey.
            if (screened == typed[0]) QLineEdit::keyPressEvent(event);
            else {
                if (screened != '\0') edit_->ApplyKey(screened);
                event->accept();
            }
            return;
        }
        // Text of more than one character is screened and applied one character at a time.
        ScreenAndApply(typed);
        event->accept();
    }

    // Text the input method commits (dead keys, compose sequences) is typed
    // text too: it passes the key rule character by character. The rest of
    // the event (the text being composed, a replaced range) goes on as is.
    void inputMethodEvent(QInputMethodEvent* event) override {
        const QString committed = event->commitString();
        if (committed.isEmpty()) {
            QLineEdit::inputMethodEvent(event);
            return;
        }
        // The commit string is taken out of the event, so Qt keeps the composed text and replaced
        // range but inserts nothing unscreened.
        QInputMethodEvent rest(event->preeditString(), event->attributes());
        rest.setCommitString(QString(), event->replacementStart(), event->replacementLength());
        QPointer<KeyEdit> alive(this);
        QLineEdit::inputMethodEvent(&rest);
        if (!alive) return;
        ScreenAndApply(Utf8ToCp1252(committed.toStdString()));
        event->accept();
    }

private:
    void ScreenAndApply(const std::string& typed) {
        QPointer<KeyEdit> alive(this);
        for (char c : typed) {
            const char screened = edit_->ScreenKey(c);
            if (!alive) return;
            if (screened != '\0') edit_->ApplyKey(screened);
        }
    }

    TEdit* edit_;
};

QLineEdit* LineOf(const QPointer<QWidget>& widget) { return static_cast<QLineEdit*>(widget.data()); }

}  // namespace

TEdit::TEdit(TComponent* Owner)
    : TControl(Owner, nullptr),
      Text([this] { return widget_ ? AnsiString(LineOf(widget_)->text().toStdString()) : AnsiString(); },
           [this](const AnsiString& v) {
               if (widget_) LineOf(widget_)->setText(QString::fromStdString(v));
           }),
      ReadOnly([this] { return widget_ && LineOf(widget_)->isReadOnly(); },
               [this](const bool& v) {
                   if (widget_) LineOf(widget_)->setReadOnly(v);
               }) {
    // widget_ is empty until this line; the property accessors check it on every call.
    widget_ = new KeyEdit(this);
    if (auto* ownerControl = dynamic_cast<TControl*>(Owner)) AttachTo(ownerControl, true);
    SetBounds(0, 0, 121, 21);
}

char TEdit::ScreenKey(char key) {
    if (!OnKeyPress) return key;
    // A copy, so that the handler may replace or clear OnKeyPress while it runs.
    const TKeyPressEvent handler = OnKeyPress;
    bool completed = false;
    Application->Dispatch([&] {
        handler(this, key);
        completed = true;
    });
    // The handler gets key by reference, so its change is returned; if Dispatch comes back before
    // the handler has finished, the key is dropped.
    return completed ? key : '\0';
}

void TEdit::ApplyKey(char key) {
    QLineEdit* line = LineOf(widget_);
    // A read-only edit takes no change, although ScreenKey has already run the handler.
    if (!line || line->isReadOnly()) return;
    switch (key) {
    case '\0':
    case '\r':
    case '\x1b':
        return;
    case '\b':
        line->backspace();
        return;
    default:
        line->insert(QString::fromStdString(Cp1252ToUtf8(std::string(1, key))));
    }
}

void TEdit::TypeChar(char key) {
    // Enter with a default button never reaches OnKeyPress.
    if (key == '\r')
        if (TButton* button = FindDefaultButton(this)) {
            button->Click();
            return;
        }
    const char screened = ScreenKey(key);
    if (screened != '\0') ApplyKey(screened);
}

void TEdit::ColorChanged() {
    if (!widget_) return;
    QPalette palette = widget_->palette();
    // Base is the palette role behind the typed text, so Color sets the field's background.
    palette.setColor(QPalette::Base, ToQColor(color_));
    widget_->setPalette(palette);
}
