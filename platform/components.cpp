#include "components.h"

#include "application.h"
#include "codepage.h"
#include "forms.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>

// ---- TComponent -----------------------------------------------------------

TComponent::TComponent(TComponent* Owner) : owner_(Owner) {
    if (owner_) owner_->owned_.push_back(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    if (owner_) {
        auto& siblings = owner_->owned_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

void TComponent::DestroyComponents() {
    while (!owned_.empty()) {
        TComponent* component = owned_.back();
        owned_.pop_back();
        component->owner_ = nullptr;
        delete component;
    }
}

// ---- TControl -------------------------------------------------------------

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

}  // namespace

TControl::TControl(TComponent* Owner, QWidget* widget)
    : TComponent(Owner),
      Visible([this] { return visible_; }, [this](const bool& v) { DoSetVisible(v); }),
      Enabled([this] { return enabled_; },
              [this](const bool& v) {
                  enabled_ = v;
                  if (widget_) widget_->setEnabled(v);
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
      Hint([this] { return hint_; },
           [this](const AnsiString& v) {
               hint_ = v;
               UpdateToolTip();
           }),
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
    if (widget_ && (widget_->parentWidget() || IsFormWidget(widget_))) widget_->setVisible(visible);
    if (parent_ && align_ != alNone) parent_->Realign();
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

void TControl::SetFocus() {
    if (widget_) widget_->setFocus(Qt::OtherFocusReason);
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

namespace {

TButton* FindDefaultIn(TComponent* owner) {
    for (TComponent* component : owner->Components()) {
        if (auto* button = dynamic_cast<TButton*>(component); button && button->Default && button->Visible && button->Enabled)
            return button;
        if (TButton* inner = FindDefaultIn(component)) return inner;
    }
    return nullptr;
}

}  // namespace

TButton* FindDefaultButton(TControl* control) {
    TForm* form = ParentForm(control);
    return form ? FindDefaultIn(form) : nullptr;
}

// ---- TLabel ---------------------------------------------------------------

TLabel::TLabel(TComponent* Owner)
    : TControl(Owner, new QLabel),
      Caption([this] { return widget_ ? AnsiString(static_cast<QLabel*>(widget_.data())->text().toStdString()) : AnsiString(); },
              [this](const AnsiString& v) {
                  if (!widget_) return;
                  static_cast<QLabel*>(widget_.data())->setText(QString::fromStdString(v));
                  FontChanged();
              }) {
    static_cast<QLabel*>(widget_.data())->setTextFormat(Qt::PlainText);
}

// Labels size themselves to their text.
void TLabel::FontChanged() {
    if (!widget_) return;
    const QSize size = widget_->sizeHint();
    DoSetBounds(left_, top_, size.width(), size.height());
}

void TLabel::ColorChanged() { TControl::ColorChanged(); }

// ---- TButton --------------------------------------------------------------

TButton::TButton(TComponent* Owner)
    : TControl(Owner, new QPushButton),
      Caption([this] { return widget_ ? AnsiString(static_cast<QPushButton*>(widget_.data())->text().toStdString()) : AnsiString(); },
              [this](const AnsiString& v) {
                  if (widget_) static_cast<QPushButton*>(widget_.data())->setText(QString::fromStdString(v));
              }),
      Default([this] { return default_; }, [this](const bool& v) { default_ = v; }) {
    auto* button = static_cast<QPushButton*>(widget_.data());
    // Enter on a focused button presses it, as the space bar does.
    button->setAutoDefault(true);
    QObject::connect(button, &QPushButton::clicked, button, [this] { Click(); });
    SetBounds(0, 0, 75, 25);
}

void TButton::Click() {
    if (ModalResult != mrNone)
        if (TForm* form = ParentForm(this)) form->ModalResult = ModalResult;
    if (!OnClick) return;
    const TNotifyEvent handler = OnClick;
    Application->Dispatch([&] { handler(this); });
}

// ---- TEdit ----------------------------------------------------------------

namespace {

class KeyEdit : public QLineEdit {
public:
    explicit KeyEdit(TEdit* edit) : edit_(edit) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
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
        QPointer<KeyEdit> alive(this);
        if (typed.size() == 1) {
            const char screened = edit_->ScreenKey(typed[0]);
            if (!alive) return;
            if (screened == typed[0]) QLineEdit::keyPressEvent(event);
            else {
                if (screened != '\0') edit_->ApplyKey(screened);
                event->accept();
            }
            return;
        }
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
    widget_ = new KeyEdit(this);
    if (auto* ownerControl = dynamic_cast<TControl*>(Owner)) AttachTo(ownerControl, true);
    SetBounds(0, 0, 121, 21);
}

char TEdit::ScreenKey(char key) {
    if (!OnKeyPress) return key;
    const TKeyPressEvent handler = OnKeyPress;
    bool completed = false;
    Application->Dispatch([&] {
        handler(this, key);
        completed = true;
    });
    return completed ? key : '\0';
}

void TEdit::ApplyKey(char key) {
    QLineEdit* line = LineOf(widget_);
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
    palette.setColor(QPalette::Base, ToQColor(color_));
    widget_->setPalette(palette);
}

// ---- TPanel ---------------------------------------------------------------

namespace {

class PanelWidget : public QFrame {
public:
    AnsiString caption;

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        if (caption.empty()) return;
        QPainter painter(this);
        painter.drawText(contentsRect(), Qt::AlignCenter, QString::fromStdString(caption));
    }
};

PanelWidget* PanelOf(const QPointer<QWidget>& widget) { return static_cast<PanelWidget*>(widget.data()); }

}  // namespace

TPanel::TPanel(TComponent* Owner)
    : TControl(Owner, new PanelWidget),
      Caption([this] { return widget_ ? PanelOf(widget_)->caption : AnsiString(); },
              [this](const AnsiString& v) {
                  if (!widget_) return;
                  PanelOf(widget_)->caption = v;
                  widget_->update();
              }) {
    SetBevels(bvNone, bvRaised);
    SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevels(TBevelCut outer, TBevelCut inner) {
    if (!widget_) return;
    auto* frame = PanelOf(widget_);
    const TBevelCut shown = outer != bvNone ? outer : inner;
    if (shown == bvNone) {
        frame->setFrameStyle(QFrame::NoFrame);
        return;
    }
    frame->setFrameStyle(QFrame::Panel | (shown == bvRaised ? QFrame::Raised : QFrame::Sunken));
    frame->setLineWidth(outer != bvNone && inner != bvNone ? 2 : 1);
}

// ---- TPageControl and TTabSheet -------------------------------------------

namespace {

class TabPage : public QWidget {
public:
    explicit TabPage(TTabSheet* sheet) : sheet_(sheet) {}

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        if (!sheet_->OnContextPopup) {
            event->ignore();
            return;
        }
        const TContextPopupEvent handler = sheet_->OnContextPopup;
        bool handled = false;
        const TPoint position{event->pos().x(), event->pos().y()};
        Application->Dispatch([&] { handler(sheet_, position, handled); });
        if (handled) event->accept();
        else event->ignore();
    }

private:
    TTabSheet* sheet_;
};

}  // namespace

TPageControl::TPageControl(TComponent* Owner)
    : TControl(Owner, new QTabWidget),
      ActivePage(
          [this]() -> TTabSheet* {
              QWidget* current = Tabs() ? Tabs()->currentWidget() : nullptr;
              for (TTabSheet* page : pages_)
                  if (page->Widget() == current) return page;
              return nullptr;
          },
          [this](TTabSheet* const& page) {
              if (Tabs() && page && page->Widget()) Tabs()->setCurrentWidget(page->Widget());
          }) {
    SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl() {
    for (TTabSheet* page : pages_) page->pageControl_ = nullptr;
}

QTabWidget* TPageControl::Tabs() const { return static_cast<QTabWidget*>(widget_.data()); }

void TPageControl::SelectNextPage(bool goForward) {
    QTabWidget* tabs = Tabs();
    if (!tabs || tabs->count() == 0) return;
    const int count = tabs->count();
    int index = tabs->currentIndex();
    for (int step = 0; step < count; ++step) {
        index = (index + (goForward ? 1 : count - 1)) % count;
        if (tabs->isTabVisible(index)) {
            tabs->setCurrentIndex(index);
            return;
        }
    }
}

TTabSheet::TTabSheet(TComponent* Owner, TPageControl* pageControl)
    : TControl(Owner, nullptr),
      Caption([this] { return caption_; },
              [this](const AnsiString& v) {
                  caption_ = v;
                  if (pageControl_ && pageControl_->Tabs() && widget_)
                      pageControl_->Tabs()->setTabText(pageControl_->Tabs()->indexOf(widget_), QString::fromStdString(v));
              }),
      pageControl_(pageControl) {
    widget_ = new TabPage(this);
    if (pageControl_) {
        AttachTo(pageControl_, false);
        pageControl_->pages_.push_back(this);
        if (pageControl_->Tabs()) pageControl_->Tabs()->addTab(widget_, QString());
    }
}

TTabSheet::~TTabSheet() {
    if (pageControl_) {
        auto& pages = pageControl_->pages_;
        pages.erase(std::remove(pages.begin(), pages.end(), this), pages.end());
    }
}

// The page control sizes its pages.
void TTabSheet::DoSetBounds(int, int, int, int) {}

QRect TTabSheet::CurrentBounds() const { return widget_ ? widget_->geometry() : QRect(); }

// A hidden sheet loses its tab.
void TTabSheet::DoSetVisible(bool visible) {
    visible_ = visible;
    if (pageControl_ && pageControl_->Tabs() && widget_)
        pageControl_->Tabs()->setTabVisible(pageControl_->Tabs()->indexOf(widget_), visible);
}

// ---- TStatusBar -----------------------------------------------------------

TStatusPanel::TStatusPanel(std::function<void()> changed)
    : Text([this] { return text_; },
           [this](const AnsiString& v) {
               text_ = v;
               if (changed_) changed_();
           }),
      changed_(std::move(changed)) {}

TStatusBar::TStatusBar(TComponent* Owner)
    : TControl(Owner, new QFrame),
      Panels(new TStatusPanels),
      SimpleText([this] { return simpleText_; },
                 [this](const AnsiString& v) {
                     simpleText_ = v;
                     UpdateShown();
                 }),
      SimplePanel([this] { return simplePanel_; },
                  [this](const bool& v) {
                      simplePanel_ = v;
                      UpdateShown();
                  }) {
    auto* layout = new QHBoxLayout(widget_);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(2);
    simpleLabel_ = new QLabel(widget_);
    simpleLabel_->setTextFormat(Qt::PlainText);
    layout->addWidget(simpleLabel_, 1);
    SetBounds(0, 0, 200, 19);
    Align = alBottom;
    UpdateShown();
}

TStatusBar::~TStatusBar() {
    for (TStatusPanel* panel : Panels->Items) delete panel;
    delete Panels;
}

void TStatusBar::AddPanel(int width) {
    auto* panel = new TStatusPanel([this] { UpdateShown(); });
    panel->Width = width;
    Panels->Items.push_back(panel);
    if (widget_) {
        auto* label = new QLabel(widget_);
        label->setTextFormat(Qt::PlainText);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        widget_->layout()->addWidget(label);
        panelLabels_.push_back(label);
    }
    UpdateShown();
}

void TStatusBar::UpdateShown() {
    if (!widget_ || !simpleLabel_) return;
    simpleLabel_->setText(QString::fromStdString(simpleText_));
    simpleLabel_->setVisible(simplePanel_);
    auto* layout = static_cast<QHBoxLayout*>(widget_->layout());
    for (std::size_t i = 0; i < panelLabels_.size() && i < Panels->Items.size(); ++i) {
        QLabel* label = panelLabels_[i];
        const bool last = i + 1 == panelLabels_.size();
        label->setText(QString::fromStdString(Panels->Items[i]->Text.Get()));
        label->setVisible(!simplePanel_);
        // The last panel reaches to the right edge.
        if (last) {
            label->setMinimumWidth(Panels->Items[i]->Width);
            label->setMaximumWidth(QWIDGETSIZE_MAX);
            layout->setStretchFactor(label, 1);
        } else {
            label->setFixedWidth(Panels->Items[i]->Width);
            layout->setStretchFactor(label, 0);
        }
    }
}

AnsiString TStatusBar::ShownText() const {
    if (simplePanel_) return simpleText_;
    std::string shown;
    for (std::size_t i = 0; i < Panels->Items.size(); ++i) {
        if (i > 0) shown += " | ";
        shown += Panels->Items[i]->Text.Get();
    }
    return AnsiString(shown);
}
