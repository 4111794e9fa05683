/*
 * TRichEdit keeps its text in lines_, apart from the QPlainTextEdit that shows it. TStrings
 * changes lines_ and then writes it into the view through ShowLines, or through appendPlainText in
 * Add. Text the user types comes back through textChanged into ReadView, which rebuilds lines_
 * from the document. syncing_ is set around every write the program makes, so that the view's own
 * textChanged does not re-read the document and replace the lines as loaded.
 */
#include "richedit.h"

#include "codepage.h"
#include "exceptions.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

// The cast relies on the widget being the QPlainTextEdit made in the constructor; data() is null
// once that widget is gone, which is why callers check.
QPlainTextEdit* ViewOf(const QPointer<QWidget>& widget) { return static_cast<QPlainTextEdit*>(widget.data()); }

}  // namespace

TRichEdit::TRichEdit(TComponent* Owner)
    : TControl(Owner, new QPlainTextEdit),
      Lines(new TStrings(this)),
      WordWrap([this] { return widget_ && ViewOf(widget_)->lineWrapMode() != QPlainTextEdit::NoWrap; },
               [this](const bool& v) {
                   // Without a widget the setter does nothing and the getter reports false.
                   if (widget_) ViewOf(widget_)->setLineWrapMode(v ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
               }),
      ReadOnly([this] { return widget_ && ViewOf(widget_)->isReadOnly(); },
               [this](const bool& v) {
                   if (widget_) ViewOf(widget_)->setReadOnly(v);
               }),
      ScrollBars(scrollBars_, [this] { ApplyScrollBars(); }) {
    QPlainTextEdit* view = ViewOf(widget_);
    view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A word longer than the line is broken inside the word instead of running past the edge.
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    ApplyScrollBars();
    // Text the user types becomes the lines.
    QObject::connect(view, &QPlainTextEdit::textChanged, view, [this] {
        // Only changes the program did not make itself reach ReadView.
        if (!syncing_) ReadView();
    });
    SetBounds(0, 0, 185, 89);
}

TRichEdit::~TRichEdit() { delete Lines; }

void TRichEdit::ApplyScrollBars() {
    QPlainTextEdit* view = ViewOf(widget_);
    if (!view) return;
    const auto policy = [this](TScrollStyle direction) {
        // With ssVertical the vertical bar shows as needed and the horizontal one never shows;
        // ssBoth shows both as needed; ssNone shows neither.
        return scrollBars_ == direction || scrollBars_ == ssBoth ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    };
    view->setHorizontalScrollBarPolicy(policy(ssHorizontal));
    view->setVerticalScrollBarPolicy(policy(ssVertical));
}

void TRichEdit::ShowLines() {
    QPlainTextEdit* view = ViewOf(widget_);
    if (!view) return;
    std::string joined;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // The lines are joined with no trailing break: {"a","b"} becomes "a\nb".
        if (i > 0) joined += '\n';
        joined += lines_[i];
    }
    syncing_ = true;
    view->setPlainText(QString::fromStdString(joined));
    syncing_ = false;
}

void TRichEdit::ReadView() {
    QPlainTextEdit* view = ViewOf(widget_);
    if (!view) return;
    // toRawText keeps Qt's paragraph separators, so the loop splits on those, on line separators
    // and on '\n'.
    const QString raw = view->document()->toRawText();
    std::vector<std::string> lines;
    QString line;
    for (const QChar c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == u'\n') {
            lines.push_back(line.toStdString());
            line.clear();
        } else {
            line += c;
        }
    }
    lines.push_back(line.toStdString());
    // An empty last line is where the cursor can go, not a line of text.
    if (lines.back().empty()) lines.pop_back();
    lines_ = std::move(lines);
}

void TRichEdit::ColorChanged() {
    if (!widget_) return;
    QPalette palette = widget_->palette();
    // Base is the background of the text area.
    palette.setColor(QPalette::Base, ToQColor(color_));
    widget_->setPalette(palette);
}

void TStrings::LoadFromFile(const AnsiString& fileName) {
    std::vector<std::string> lines = ReadTextLines(fileName);
    // The lines are replaced only after ReadTextLines returns, so if reading throws, lines_ and
    // the view are unchanged.
    owner_->lines_ = std::move(lines);
    owner_->ShowLines();
}

void TStrings::SaveToFile(const AnsiString& fileName) const { WriteTextLines(fileName, owner_->lines_); }

void TStrings::Clear() {
    owner_->lines_.clear();
    owner_->ShowLines();
}

void TStrings::Add(const AnsiString& line) {
    owner_->lines_.push_back(line);
    QPlainTextEdit* view = ViewOf(owner_->widget_);
    // With two lines or fewer, or without a view, the whole text is rewritten. Longer lists only
    // append the new line as a paragraph.
    if (owner_->lines_.size() <= 2 || !view) {
        owner_->ShowLines();
        return;
    }
    owner_->syncing_ = true;
    view->appendPlainText(QString::fromStdString(line));
    owner_->syncing_ = false;
}

int TStrings::Count() const { return static_cast<int>(owner_->lines_.size()); }

AnsiString TStrings::operator[](int index) const {
    // Negative and too large indices both throw, carrying the index.
    if (index < 0 || index >= Count()) throw EStringListError(index);
    return AnsiString(owner_->lines_[static_cast<std::size_t>(index)]);
}

AnsiString TStrings::Text() const {
    std::string text;
    for (const std::string& line : owner_->lines_) {
        text += line;
        // The last line gets CR LF as well; no lines give an empty string.
        text += "\r\n";
    }
    return AnsiString(text);
}

void TStrings::SetText(const AnsiString& text) {
    owner_->lines_ = SplitTextLines(text);
    owner_->ShowLines();
}
