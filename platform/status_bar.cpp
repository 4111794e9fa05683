/*
 * TStatusBar is a QFrame with a horizontal layout. The layout holds one label for the simple text
 * and one sunken label for each panel added by AddPanel. SimpleText, SimplePanel and every panel's
 * Text lead to UpdateShown, which sets each label's text, visibility and width from the stored
 * values. ShownText builds the same content as a string.
 */
#include "status_bar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

TStatusPanel::TStatusPanel(std::function<void()> changed)
    : Text(text_, [this] {
          // Width has no such hook; a changed width shows only at the next UpdateShown.
          if (changed_) changed_();
      }),
      changed_(std::move(changed)) {}

TStatusBar::TStatusBar(TComponent* Owner)
    : TControl(Owner, new QFrame),
      Panels(new TStatusPanels),
      SimpleText(simpleText_, [this] { UpdateShown(); }),
      SimplePanel(simplePanel_, [this] { UpdateShown(); }) {
    auto* layout = new QHBoxLayout(widget_);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(2);
    simpleLabel_ = new QLabel(widget_);
    // Plain text shows "<" and "&" as written.
    simpleLabel_->setTextFormat(Qt::PlainText);
    // Stretch 1 gives the simple text the bar's whole width.
    layout->addWidget(simpleLabel_, 1);
    SetBounds(0, 0, 200, 19);
    Align = alBottom;
    UpdateShown();
}

TStatusBar::~TStatusBar() {
    // The bar owns its panels and deletes each one.
    for (TStatusPanel* panel : Panels->Items) delete panel;
    delete Panels;
}

void TStatusBar::AddPanel(int width) {
    auto* panel = new TStatusPanel([this] { UpdateShown(); });
    panel->Width = width;
    Panels->Items.push_back(panel);
    // Without a widget the panel is kept but gets no label. This is why UpdateShown walks only as
    // far as both lists reach.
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
    // In simple mode only the simple label shows; the panel labels are hidden below.
    simpleLabel_->setVisible(simplePanel_);
    auto* layout = static_cast<QHBoxLayout*>(widget_->layout());
    for (std::size_t i = 0; i < panelLabels_.size() && i < Panels->Items.size(); ++i) {
        QLabel* label = panelLabels_[i];
        const bool last = i + 1 == panelLabels_.size();
        label->setText(QString::fromStdString(Panels->Items[i]->Text.Get()));
        label->setVisible(!simplePanel_);
        // The last panel reaches to the right edge.
        if (last) {
            // Traced with widths 100 and 50: the first label is fixed at 100, and the last is at
            // least 50 and stretches to the right edge.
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
        // For panels "A" and "B" the result is "A | B".
        if (i > 0) shown += " | ";
        shown += Panels->Items[i]->Text.Get();
    }
    return AnsiString(shown);
}
