// Every caption of every window shows whole and apart from its neighbours,
// measured with the faces the program really draws with, at the stored
// positions and sizes.
#include "about_box.h"
#include "frontend_fixture.h"
#include "pump_chart.h"
#include "results_viewer.h"
#include "search_dialog.h"
#include "section_chart.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableWidget>
#include <functional>
#include <string>
#include <vector>

namespace {

// Room a caption keeps from the edge of its button on either side.
constexpr int kButtonClearance = 2;

// Measures with the control's own font, so a face set on one control is measured as that control
// draws it.
int TextWidth(const QWidget* widget, const QString& text) {
    return QFontMetrics(widget->font()).horizontalAdvance(text);
}

// Strips the shortcut marker '&', which is not drawn, so it must not count toward the caption's
// width.
QString Plain(QString text) { return text.remove(u'&'); }

// True when the widget would be visible once the window is, which skips controls on pages that are
// not active.
bool Shown(const QWidget* widget, const QWidget* window) { return widget->isVisibleTo(window); }

// Class name, a label's text and the position in parent coordinates, so an overlap failure names
// the other control.
std::string Describe(const QWidget* widget) {
    std::string described = widget->metaObject()->className();
    if (auto* label = qobject_cast<const QLabel*>(widget)) described += " \"" + label->text().toStdString() + "\"";
    const QRect r = widget->geometry();
    return described + " at " + std::to_string(r.x()) + "," + std::to_string(r.y());
}

// Asks the style for the contents rectangle of a push button built from this button's own state.
// The caption without its '&' plus kButtonClearance on each side, 4 px in all, must fit the width,
// and one line of the font must fit the height.
void ExpectButtonFits(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    EXPECT_LE(TextWidth(button, Plain(button->text())) + 2 * kButtonClearance, contents.width())
        << "button \"" << button->text().toStdString() << "\"";
    EXPECT_LE(QFontMetrics(button->font()).height(), contents.height()) << button->text().toStdString();
}

// Each tab's rectangle must hold its caption without the '&'; no clearance is asked here.
void ExpectTabsFit(const QTabBar* tabs) {
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_LE(TextWidth(tabs, Plain(tabs->tabText(i))), tabs->tabRect(i).width())
            << "tab \"" << tabs->tabText(i).toStdString() << "\"";
}

// The fixed cells: headings and row labels, inside the item's text margins.
void ExpectGridHeadingsFit(const QTableWidget* grid) {
    // The item's text margin is taken as the focus frame margin plus one on each side; with a
    // metric of 2 a heading needs 6 px beyond its text width. A shown grid line takes one more
    // pixel of the column.
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    const int line = grid->showGrid() ? 1 : 0;
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int col = 0; col < grid->columnCount(); ++col) {
            // Only row 0 and column 0 are checked, since only the headings and row labels are
            // fixed captions.
            if (row > 0 && col > 0) continue;
            const QTableWidgetItem* item = grid->item(row, col);
            // Cells that were never filled have no item and hold nothing to measure.
            if (!item) continue;
            EXPECT_LE(TextWidth(grid, item->text()) + 2 * margin, grid->columnWidth(col) - line)
                << "grid heading \"" << item->text().toStdString() << "\"";
        }
}

// A label shows its whole text inside its parent and meets no other control
// placed beside it.
void ExpectLabelWholeAndApart(const QLabel* label, const QWidget* window) {
    const std::string text = label->text().toStdString();
    EXPECT_LE(TextWidth(label, label->text()), label->contentsRect().width()) << "label \"" << text << "\"";
    EXPECT_LE(QFontMetrics(label->font()).height(), label->contentsRect().height()) << "label \"" << text << "\"";
    const QWidget* parent = label->parentWidget();
    // Both rectangles are in the parent's coordinates, so containment can be tested directly.
    EXPECT_TRUE(parent->contentsRect().contains(label->geometry()))
        << "label \"" << text << "\" at " << label->x() << "," << label->y() << " leaves its parent";
    // Only direct siblings are compared; children that are not widgets, are hidden, or are windows
    // of their own are skipped.
    for (const QObject* object : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        if (!sibling || sibling == label || !Shown(sibling, window) || sibling->isWindow()) continue;
        EXPECT_FALSE(label->geometry().intersects(sibling->geometry()))
            << "label \"" << text << "\" overlaps " << Describe(sibling);
    }
}

// Shows the form and processes pending events so that layouts and sizes are applied before
// anything is measured. Then it checks every shown descendant by its kind and hides the form
// again. A label with empty text falls through to the other casts, none of which match it.
void ExpectCaptionsFit(TForm* form) {
    form->Show();
    QCoreApplication::processEvents();
    const QWidget* window = form->Widget();
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!Shown(widget, window)) continue;
        if (auto* label = qobject_cast<const QLabel*>(widget); label && !label->text().isEmpty())
            ExpectLabelWholeAndApart(label, window);
        else if (auto* button = qobject_cast<const QPushButton*>(widget))
            ExpectButtonFits(button);
        else if (auto* tabs = qobject_cast<const QTabBar*>(widget))
            ExpectTabsFit(tabs);
        else if (auto* grid = qobject_cast<const QTableWidget*>(widget))
            ExpectGridHeadingsFit(grid);
    }
    form->Hide();
}

// A window's name for the failure trace and how to bring it up.
struct Window {
    const char* name;
    std::function<TForm*()> open;
};

// Makes the page active so that its controls are the shown ones.
TForm* MainWindowOn(TTabSheet* page) {
    Form1->PageControl1->ActivePage = page;
    return Form1;
}

// A new search dialog whose Label1 holds the given prompt, so each prompt is measured in the same
// label.
TForm* SearchDialogAsking(const char* prompt) {
    Form2 = new TForm2(Application);
    Form2->Label1->Caption = prompt;
    return Form2;
}

class CaptionsFitTest : public FrontEndTest {};

TEST_F(CaptionsFitTest, OnEveryWindow) {
    WriteWorkingFile("ausgabe.aus", "Eingabedaten:\r\n");
    const Window windows[] = {
        {"Rohr", [] { return MainWindowOn(Form1->TabSheet1); }},
        {"Pumpe", [] { return MainWindowOn(Form1->TabSheet2); }},
        {"Knoten", [] { return MainWindowOn(Form1->TabSheet3); }},
        {"Suche Strang", [] { return SearchDialogAsking(PipeSearchPrompt); }},
        {"Suche Pumpe", [] { return SearchDialogAsking(PumpSearchPrompt); }},
        {"Suche Knoten", [] { return SearchDialogAsking(NodeSearchPrompt); }},
        {"Info", [] { return AboutBox1 = new TAboutBox1(Application); }},
        {"Ausgabe", [] { return Form5 = new TForm5(Application); }},
        {"Pumpenkennlinie", [] { return Form4 = new TForm4(Application); }},
        {"Längsschnitt", [] { return Form3 = new TForm3(Application); }},
    };
    // Each window runs under its name in SCOPED_TRACE, so a failing caption names the window it
    // belongs to.
    for (const Window& window : windows) {
        SCOPED_TRACE(window.name);
        ExpectCaptionsFit(window.open());
    }
}

}  // namespace
