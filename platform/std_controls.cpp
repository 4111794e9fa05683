/*
 * Labels, push buttons and panels are built over QLabel, QPushButton and a QFrame subclass, and
 * each caption is read from and written to its widget directly. A click goes through
 * TButton::Click. Click first hands the button's ModalResult to its form, then runs OnClick
 * through Application->Dispatch. FindDefaultButton searches the form's component tree for the
 * button Enter should press.
 */
#include "std_controls.h"

#include "application.h"
#include "forms.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

TLabel::TLabel(TComponent* Owner)
    : TControl(Owner, new QLabel),
      Caption([this] { return widget_ ? AnsiString(static_cast<QLabel*>(widget_.data())->text().toStdString()) : AnsiString(); },
              [this](const AnsiString& v) {
                  if (!widget_) return;
                  static_cast<QLabel*>(widget_.data())->setText(QString::fromStdString(v));
                  // The label is resized to fit each new text right after it is set.
                  FontChanged();
              }) {
    static_cast<QLabel*>(widget_.data())->setTextFormat(Qt::PlainText);
}

// Labels size themselves to their text.
void TLabel::FontChanged() {
    if (!widget_) return;
    const QSize size = widget_->sizeHint();
    // The label keeps its position and takes the size the widget asks for.
    DoSetBounds(left_, top_, size.width(), size.height());
}

void TLabel::ColorChanged() { TControl::ColorChanged(); }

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
    // The form's ModalResult is set before the handler runs.
    if (ModalResult != mrNone)
        if (TForm* form = ParentForm(this)) form->ModalResult = ModalResult;
    if (!OnClick) return;
    // The handler is copied, so a handler that reassigns OnClick does not replace the function
    // while it runs.
    const TNotifyEvent handler = OnClick;
    Application->Dispatch([&] { handler(this); });
}

namespace {

TButton* FindDefaultIn(TComponent* owner) {
    for (TComponent* component : owner->Components()) {
        // The search is depth-first: each component is checked before its own components, and the
        // first match wins.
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

namespace {

class PanelWidget : public QFrame {
public:
    AnsiString caption;

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        // Without a caption only the frame is drawn.
        if (caption.empty()) return;
        QPainter painter(this);
        // The caption is centred in the area inside the frame.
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
    // A new panel has one raised bevel and is 185 by 41.
    SetBevels(bvNone, bvRaised);
    SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevels(TBevelCut outer, TBevelCut inner) {
    if (!widget_) return;
    auto* frame = PanelOf(widget_);
    // A set outer bevel wins. (bvLowered, bvRaised) gives a sunken frame of width 2; (bvNone,
    // bvRaised) gives a raised frame of width 1; two bvNone give no frame.
    const TBevelCut shown = outer != bvNone ? outer : inner;
    if (shown == bvNone) {
        frame->setFrameStyle(QFrame::NoFrame);
        return;
    }
    frame->setFrameStyle(QFrame::Panel | (shown == bvRaised ? QFrame::Raised : QFrame::Sunken));
    frame->setLineWidth(outer != bvNone && inner != bvNone ? 2 : 1);
}
