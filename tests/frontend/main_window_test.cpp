/*
 * Checks the main window: how it is composed (menus, tool bar, hints, Tab order, file dialogs),
 * the state it starts in, the input grids after a reset, and the ProjektNeu, Beenden and
 * context-menu handlers. The kGrids table ties each grid member to its size and to a function that
 * gives the expected text of any cell, so ExpectResetGrids can check all three grids in one loop.
 * EditCommandTest runs the cut, copy and paste commands once for each focus and selection state.
 * For each command it calls Arrange again, which rebuilds the focus, the text and the clipboard
 * and returns a reader for the text the command acts on. Every test uses the fixture's Form1 and
 * its scripted ui record of message boxes, file dialogs and exceptions.
 */
#include "frontend_fixture.h"
#include "input_grids.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// What a reset grid holds in a cell: header row, row labels, blanks.
std::string ExpectedPipeCell(int col, int row) {
    // The header row is looked up by column, so col must be below 7. Column 0 below the header
    // holds the row number, and every other cell holds one blank: (0,5) gives "5" and (3,5) gives
    // " ".
    const char* headers[] = {"Zeile", "Strangnr.", "AKN", "EKN", "Länge", "DN", "ks"};
    if (row == 0) return headers[col];
    return col == 0 ? std::to_string(row) : " ";
}

std::string ExpectedPumpCell(int col, int row) {
    const char* headers[] = {"Zeile", "Pumpennr.", "AKN", "EKN", " ", " ", " ", " ", " "};
    if (row == 0) return headers[col];
    if (col != 0) return " ";
    // Rows after the header come in threes: a pump number, then its height row, then its flow row.
    // Row 100 gives 100 % 3 = 1, so the number is 100 / 3 + 1 = 34; row 101 gives "h   [m]" and
    // row 102 gives "Q   [l/s]".
    switch (row % 3) {
        case 1: return std::to_string(row / 3 + 1);
        case 2: return "h   [m]";
        default: return "Q   [l/s]";
    }
}

// The node grid has six columns. As in the pipe grid, only column 0 carries row numbers below the
// header.
std::string ExpectedNodeCell(int col, int row) {
    const char* headers[] = {"Zeile", "Knotnum", "bek. Druck", "Zugabe", "Entnahme", " "};
    if (row == 0) return headers[col];
    return col == 0 ? std::to_string(row) : " ";
}

// A member pointer plus its size and expected-cell function lets one loop check every grid on any
// TForm1 instance.
struct GridShape {
    const char* name;
    TStringGrid* TForm1::*grid;
    int cols;
    int rows;
    std::string (*expected)(int col, int row);
};

// Each row count includes the header row, so 301 rows means header plus rows 1 to 300, and 103
// pump rows means 34 full groups of three.
const GridShape kGrids[] = {
    {"StringGrid1", &TForm1::StringGrid1, 7, 301, ExpectedPipeCell},
    {"StringGrid2", &TForm1::StringGrid2, 9, 103, ExpectedPumpCell},
    {"StringGrid3", &TForm1::StringGrid3, 6, 201, ExpectedNodeCell},
};

void ExpectResetGrids(TForm1* form) {
    for (const GridShape& shape : kGrids) {
        SCOPED_TRACE(shape.name);
        TStringGrid* grid = form->*shape.grid;
        // The size is asserted first so the cell loop below never reads past the grid. A failed
        // ASSERT leaves this void helper at once.
        ASSERT_EQ(grid->ColCount(), shape.cols);
        ASSERT_EQ(grid->RowCount(), shape.rows);
        int wrong = 0;
        for (int col = 0; col < shape.cols; ++col) {
            for (int row = 0; row < shape.rows; ++row) {
                const std::string cell = grid->Cells[col][row].Get();
                // ++wrong runs only on a mismatch, so at most the first five differing cells are
                // reported, and a wholly wrong grid does not flood the output.
                if (cell != shape.expected(col, row) && ++wrong <= 5)
                    ADD_FAILURE() << "cell [" << col << "][" << row << "] holds '" << cell << "'";
            }
        }
        const TGridRect selection = grid->Selection;
        // All four edges at -1 mean that no cell is selected after a reset.
        EXPECT_EQ(selection.Left, -1);
        EXPECT_EQ(selection.Top, -1);
        EXPECT_EQ(selection.Right, -1);
        EXPECT_EQ(selection.Bottom, -1);
    }
}

// Every entry field with its stored text.
std::vector<std::pair<TEdit*, const char*>> StoredFieldTexts(TForm1* f) {
    // Some fields start empty and others start with a single blank. The test compares both
    // exactly.
    std::vector<std::pair<TEdit*, const char*>> fields = {
        {f->Edit1, ""},  {f->Edit2, " "},   {f->Edit3, " "},  {f->Edit4, " "},      {f->Edit5, " "},
        {f->Edit6, " "}, {f->Edit7, " "},   {f->Edit8, ""},   {f->Edit9, " "},      {f->Edit10, " "},
        {f->Edit11, " "}, {f->Zeil3, ""},   {f->Knotnum, ""}, {f->Druck, ""},       {f->Zugabe, ""},
        {f->Entnahme, ""}, {f->hgeo, ""},
    };
    // All sixteen h and Q fields of the pump page share the stored text " ".
    for (TEdit* e : {f->h1, f->h2, f->h3, f->h4, f->h5, f->h6, f->h7, f->h8, f->Q1, f->Q2, f->Q3, f->Q4, f->Q5,
                     f->Q6, f->Q7, f->Q8})
        fields.emplace_back(e, " ");
    return fields;
}

// The menu as Qt shows it: visible entries, "-" for a separator line.
std::vector<std::string> ShownEntries(const QList<QAction*>& actions) {
    std::vector<std::string> entries;
    for (const QAction* action : actions)
        if (action->isVisible()) entries.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    return entries;
}

// The keyboard order among the page's controls that take Tab, from first.
std::vector<std::string> TabChain(TForm1* form, TTabSheet* page, TControl* first) {
    std::vector<std::pair<QWidget*, std::string>> candidates;
    // Only controls whose parent is this page are recorded. Widgets elsewhere in the focus chain
    // are walked through but never named.
    for (TComponent* component : form->Components())
        if (auto* control = dynamic_cast<TControl*>(component); control && control->Parent() == page)
            candidates.emplace_back(control->Widget(), std::string(control->Name));
    std::vector<std::string> chain;
    QWidget* widget = first->Widget();
    // A do-while checks the first widget before the loop condition compares against it. The walk
    // stops when the chain wraps back to the start or ends at null.
    do {
        for (const auto& [candidate, name] : candidates)
            if (candidate == widget && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled())
                chain.push_back(name);
        widget = widget->nextInFocusChain();
    } while (widget && widget != first->Widget());
    return chain;
}

}  // namespace

TEST_F(FrontEndTest, MainWindowIsComposedAsStored) {
    EXPECT_EQ(Form1->Caption.str(), "KAPLO");
    EXPECT_EQ(Form1->MainMenu1->Bar()->parentWidget(), Form1->Widget());
    EXPECT_EQ(ShownEntries(Form1->MainMenu1->Bar()->actions()),
              (std::vector<std::string>{"&Datei", "&Bearbeiten", "&Info"}));
    EXPECT_EQ(ShownEntries(Form1->Datei1->QtMenu()->actions()),
              (std::vector<std::string>{"&Neu", "Ö&ffnen", "Speichern", "Speichern &Unter", "-", "&Beenden"}));
    EXPECT_EQ(ShownEntries(Form1->Bearbeiten1->QtMenu()->actions()),
              (std::vector<std::string>{"ProjektNeu", "Projekt", "Berechnung", "&Ausschneiden", "&Kopieren",
                                        "&Einfügen"}));
    EXPECT_EQ(ShownEntries(Form1->Hilfe1->QtMenu()->actions()), (std::vector<std::string>{"-", "In&fo"}));
    // The copy item carries Ctrl+C, so the shortcut reaches the same action as the menu.
    EXPECT_EQ(Form1->Kopieren1->QtAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));

    // The tool bar, left to right: each button with the hint it shows, each
    // separator with its width.
    const std::vector<std::pair<TToolButton*, std::string>> toolBar = {
        {Form1->ToolButton1, "Datei öffnen"},  {Form1->ToolButton2, "Datei erstellen"},
        {Form1->ToolButton3, "Datei speichern"}, {Form1->ToolButton4, "Anwendung beenden"},
        {Form1->ToolButton6, "25"},            {Form1->ToolButton5, "Ausschneiden"},
        {Form1->ToolButton7, "Kopieren"},      {Form1->ToolButton8, "Einfügen"},
        {Form1->ToolButton9, "20"},            {Form1->Projekt2, "Lesen aus vorh. Projekt"},
        {Form1->ToolButton12, "Neues Projekt"}, {Form1->ToolButton16, "8"},
        {Form1->ToolButton13, "Berechnung"},   {Form1->ToolButton14, "Längsschnitt"},
        {Form1->ToolButton11, "8"},            {Form1->ToolButton10, "Hilfe"},
    };
    QLayout* row = Form1->ToolBar1->Widget()->layout();
    // The layout may hold more items than the listed ones, so only a lower bound is asserted. The
    // order is then checked position by position.
    ASSERT_GE(row->count(), static_cast<int>(toolBar.size()));
    for (std::size_t i = 0; i < toolBar.size(); ++i) {
        const auto& [button, shown] = toolBar[i];
        SCOPED_TRACE(button->Name);
        EXPECT_EQ(row->itemAt(static_cast<int>(i))->widget(), button->Widget());
        // Screen readers and automated use find each button by its hint,
        // and no button where a separator stands.
        auto* qtButton = qobject_cast<QToolButton*>(button->Widget());
        if (button->IsSeparator()) {
            EXPECT_EQ(qtButton, nullptr);
            // For a separator the expected string is its width in pixels written as text, for
            // example "25".
            EXPECT_EQ(std::to_string(button->Widget()->width()), shown);
        } else {
            ASSERT_NE(qtButton, nullptr);
            EXPECT_EQ(qtButton->toolTip().toStdString(), shown);
            EXPECT_EQ(qtButton->accessibleName().toStdString(), shown);
            EXPECT_FALSE(qtButton->icon().isNull());
        }
    }

    // Hints show on the tool bar and on two buttons of the node page only.
    std::set<std::string> hinted;
    // Every component with a non-empty tool tip is collected. The set must equal the non-separator
    // tool-bar buttons plus the two node-page buttons, so a hint on any other control fails.
    for (TComponent* component : Form1->Components())
        if (auto* control = dynamic_cast<TControl*>(component); control && !control->Widget()->toolTip().isEmpty())
            hinted.insert(control->Name);
    std::set<std::string> expectedHints = {"Fertigstellen", "Abbrechen3"};
    for (const auto& [button, shown] : toolBar)
        if (!button->IsSeparator()) expectedHints.insert(button->Name);
    EXPECT_EQ(hinted, expectedHints);
    // The stored hint ends in a blank, and the comparison keeps it.
    EXPECT_EQ(Form1->Abbrechen3->Hint.str(), "Eingabe beenden ");

    // Tab runs through the fields and stops at the buttons the pages name;
    // the grids and the other buttons are skipped.
    EXPECT_EQ(TabChain(Form1, Form1->TabSheet1, Form1->Edit1),
              (std::vector<std::string>{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Hinzu1"}));
    EXPECT_EQ(TabChain(Form1, Form1->TabSheet2, Form1->Edit8),
              (std::vector<std::string>{"Edit8", "Edit9", "Edit10", "Edit11", "h1", "h2", "h3", "h4", "h5", "h6",
                                        "h7", "h8", "Q1", "Q2", "Q3", "Q4", "Q5", "Q6", "Q7", "Q8", "Hinzu2",
                                        "Button1"}));
    EXPECT_EQ(TabChain(Form1, Form1->TabSheet3, Form1->Zeil3),
              (std::vector<std::string>{"Zeil3", "Knotnum", "Druck", "Zugabe", "Entnahme", "Hinzu3"}));

    // One row per dialog: its title, its default extension, its filter string of description and
    // pattern pairs, and whether it saves.
    const struct {
        TOpenDialog* dialog;
        const char* title;
        const char* defaultExt;
        const char* filter;
        bool save;
    } dialogs[] = {
        {Form1->OpenDialog1, "Datei öffnen", "aus",
         "Ausgabedateien|*.aus|Eingabedateien|*.ein|Datendateien|*.dat|RichText|*.rtf", false},
        {Form1->SaveDialog1, "Speichern unter", "aus", "Ausgabedateien|*.aus", true},
        {Form1->OpenDialog2, "Projekt öffnen", "ein", "Eingabedateien|*.ein|Datendateien|*.dat|Richtext|*.rtf", false},
        {Form1->SaveDialog2, "Projekt speichern", "ein", "Eingabedateien|*.ein", true},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.title);
        EXPECT_EQ(d.dialog->Title, d.title);
        EXPECT_EQ(d.dialog->DefaultExt, d.defaultExt);
        EXPECT_EQ(d.dialog->Filter, d.filter);
        EXPECT_EQ(d.dialog->IsSaveDialog(), d.save);
    }
}

TEST_F(FrontEndTest, StartsOnTheNodePageWithResetGridsAndUnnamedInput) {
    EXPECT_TRUE(Form1->PageControl1->Visible);
    // TabSheet3 is the node page, and it is the page shown at start.
    EXPECT_EQ(Form1->PageControl1->ActivePage.Get(), Form1->TabSheet3);
    EXPECT_FALSE(Form1->RichEdit1->Visible);
    ASSERT_EQ(Form1->RichEdit1->Lines->Count(), 1);
    // The hidden text view still holds its one stored line.
    EXPECT_EQ((*Form1->RichEdit1->Lines)[0], "RichEdit1");

    EXPECT_EQ(Form1->CurrentFileName, "Unbenannt.ein");
    EXPECT_EQ(Form1->StatusBar1->ShownText(), "Unbenannt.ein");
    EXPECT_EQ((*Form1->StatusBar1->Panels)[0]->Text.str(), "Unbenannt.ein");

    // The longitudinal section has no way in; saving waits for a text.
    EXPECT_FALSE(Form1->Graphik1->Visible);
    EXPECT_FALSE(Form1->ToolButton14->Visible);
    EXPECT_FALSE(Form1->Speichern1->Enabled);
    EXPECT_FALSE(Form1->SpeichernUnter1->Enabled);
    EXPECT_FALSE(Form1->ToolButton3->Enabled);
    EXPECT_TRUE(Form1->ToolButton1->Enabled);
    EXPECT_TRUE(Form1->ToolButton2->Enabled);
    EXPECT_TRUE(Form1->ToolButton4->Enabled);
    EXPECT_TRUE(Form1->Datei1->Visible);
    EXPECT_TRUE(Form1->Bearbeiten1->Visible);
    EXPECT_TRUE(Form1->Hilfe1->Visible);

    const std::string helpFile = Application->HelpFile;
    // The help file is expected beside the executable, in the directory part of ExeName.
    EXPECT_EQ(helpFile, std::string(ExtractFilePath(Application->ExeName)) + "Dodezevuvo.hlp");

    // The field's name is streamed into a failure so a wrong text can be traced to its field.
    for (const auto& [field, text] : StoredFieldTexts(Form1)) EXPECT_EQ(field->Text.str(), text) << field->Name;
    EXPECT_FALSE(Form1->hgeo->Visible);
    EXPECT_FALSE(Form1->hgeo->Enabled);
    EXPECT_FALSE(Form1->Label18->Visible);
    EXPECT_FALSE(Form1->Label22->Visible);

    ExpectResetGrids(Form1);
    EXPECT_TRUE(ui.messageBoxes.empty());
    EXPECT_TRUE(ui.exceptions.empty());
}

TEST_F(FrontEndTest, ResetGridsLabelTheLastRowsAndKeepCellsBeyondThem) {
    // 300 is the last of the rows 1 to 300. The pump grid's row 100 reads 34 by the row / 3 + 1
    // rule of ExpectedPumpCell.
    EXPECT_EQ(Form1->StringGrid1->Cells[0][300].Get(), "300");
    EXPECT_EQ(Form1->StringGrid2->Cells[0][100].Get(), "34");
    EXPECT_EQ(Form1->StringGrid2->Cells[0][101].Get(), "h   [m]");
    EXPECT_EQ(Form1->StringGrid2->Cells[0][102].Get(), "Q   [l/s]");
    EXPECT_EQ(Form1->StringGrid3->Cells[0][200].Get(), "200");
    // The row after the last shown row reads empty; the delete commands rely on it.
    EXPECT_EQ(Form1->StringGrid1->Cells[1][301].Get(), "");
    EXPECT_EQ(Form1->StringGrid3->Cells[1][201].Get(), "");
}

TEST_F(FrontEndTest, ASecondResetGivesTheSameGridsAndLeavesTheFieldsAlone) {
    // These writes touch a data cell, the last pump cell, the header corner and the selection.
    // They show that ResetInputGrids rewrites all of them while the entry fields keep their text.
    Form1->StringGrid1->Cells[3][7] = "12";
    Form1->StringGrid2->Cells[8][102] = "4,5";
    Form1->StringGrid3->Cells[0][0] = "x";
    Form1->StringGrid1->Selection = TGridRect{1, 2, 3, 4};
    Form1->Edit2->Text = "17";
    Form1->Druck->Text = "---";

    ResetInputGrids(Form1);

    ExpectResetGrids(Form1);
    EXPECT_EQ(Form1->Edit2->Text.str(), "17");
    EXPECT_EQ(Form1->Druck->Text.str(), "---");
}

TEST_F(FrontEndTest, ProjektNeuDiscardsTheGridsAndDisablesOnlyTheToolButtons) {
    Form1->Dat(nullptr);  // the text view is shown and named
    Form1->StringGrid1->Cells[1][1] = "5";
    Form1->StringGrid2->Cells[1][1] = "2";
    Form1->StringGrid3->Cells[2][4] = "100";

    // ProjektNeu switches to the pipe page (TabSheet1), not to the node page shown at start.
    Form1->ProjektNeu->Execute();

    EXPECT_TRUE(Form1->PageControl1->Visible);
    EXPECT_EQ(Form1->PageControl1->ActivePage.Get(), Form1->TabSheet1);
    EXPECT_FALSE(Form1->RichEdit1->Visible);
    EXPECT_EQ(Form1->CurrentFileName, "Unbenannt.ein");
    EXPECT_EQ(Form1->StatusBar1->ShownText(), "Unbenannt.ein");
    EXPECT_EQ((*Form1->StatusBar1->Panels)[0]->Text.str(), "Unbenannt.ein");
    // Only the four file tool buttons are disabled. The matching menu items stay usable, as the
    // next loop checks.
    for (TToolButton* button : {Form1->ToolButton1, Form1->ToolButton2, Form1->ToolButton3, Form1->ToolButton4})
        EXPECT_FALSE(button->Enabled) << button->Name;
    // The menu keeps working, and "Neu" had enabled saving.
    for (TMenuItem* item : {Form1->Neu1, Form1->ffnen1, Form1->Beenden1, Form1->Speichern1, Form1->SpeichernUnter1})
        EXPECT_TRUE(item->Enabled) << item->Name;
    ExpectResetGrids(Form1);
    EXPECT_TRUE(ui.messageBoxes.empty());

    // "Neu" from the still enabled menu item switches to the text view again.
    Form1->Neu1->Click();
    // After "Neu" the text view replaces the pages, and saving from the tool bar is enabled again.
    EXPECT_TRUE(Form1->RichEdit1->Visible);
    EXPECT_FALSE(Form1->PageControl1->Visible);
    EXPECT_TRUE(Form1->ToolButton3->Enabled);
    EXPECT_FALSE(Form1->ToolButton2->Enabled);
}

TEST_F(FrontEndTest, BeendenClosesTheMainWindowWithoutAQuestion) {
    int closes = 0;
    // The handler counts calls, so a second close or no close at all would show. The grid is
    // filled first so any question about unsaved input would appear in messageBoxes.
    Form1->OnClose = [&closes](TObject*, TCloseAction&) { ++closes; };
    Form1->StringGrid1->Cells[1][1] = "5";

    Form1->Beenden1->Click();

    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(ui.messageBoxes.empty());
}

TEST_F(FrontEndTest, RightClickOnThePipePageLeavesTheDefaultHandling) {
    for (bool handled : {false, true}) {
        bool flag = handled;
        // The handler is called directly with both starting values of the flag. The flag must come
        // back unchanged, and nothing may be shown.
        Form1->TabSheet1->OnContextPopup(Form1->TabSheet1, TPoint{10, 10}, flag);
        EXPECT_EQ(flag, handled);
    }
    EXPECT_TRUE(ui.messageBoxes.empty());
    EXPECT_TRUE(ui.modalForms.empty());
}

namespace {

// The standard edit actions against where the focus is, what is selected
// and what the clipboard holds. The control holds "12,5"; "selected" means
// "2,5" is selected, else the cursor stands at the end; the clipboard holds
// "7" or nothing. The menu bar takes the focus when the menu is opened from
// the keyboard; the commands then still mean the field or the cell editor
// the user was in, with the selection it had, and Escape gives the keyboard
// back to it. A file dialog that closes leaves nothing focused until its
// window is active again; a cell merely selected before is not edited.
enum class FocusIn {
    Button,
    Field,
    MenuBarAfterField,
    GridCell,
    CellEditor,
    // The focus is in a cell editor and the edit menu has been opened with Alt+B.
    MenuFromTheKeyboardInACellEditor,
    CellEditorAfterEscapeFromTheMenu,
    // A node-grid cell is clicked, then the Fertigstellen file dialog is opened and cancelled.
    GridCellAfterAFileDialog,
    TextView
};

struct EditCase {
    const char* name;
    FocusIn focus;
    bool selected;
    const char* clipboard;
    // The expected enabled state of each of the three commands in this case.
    bool cut, copy, paste;  // enabled
};

// Gives each case its name in test output, in place of a byte dump.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class EditCommandTest : public FrontEndTest, public ::testing::WithParamInterface<EditCase> {
protected:
    // Puts the focus and the text as the case says; returns how to read the
    // focused control's text (the cell's, once an edit is committed).
    std::function<std::string()> Arrange() {
        const EditCase& c = GetParam();
        QApplication::setActiveWindow(Form1->Widget());  // offscreen windows are not activated by themselves
        // An empty clipboard string means the clipboard is cleared, not set to "".
        if (*c.clipboard) QApplication::clipboard()->setText(c.clipboard);
        else QApplication::clipboard()->clear();
        auto* table = static_cast<QTableWidget*>(Form1->StringGrid1->Widget());
        if (c.focus == FocusIn::TextView) {
            Form1->Dat(nullptr);
            Form1->RichEdit1->Lines->SetText("12,5");
            Form1->RichEdit1->SetFocus();
            auto* view = static_cast<QPlainTextEdit*>(Form1->RichEdit1->Widget());
            QTextCursor cursor(view->document());
            // "12,5" is four characters. With a selection the anchor stays at 1 and the cursor
            // moves to 4, which selects "2,5"; without one the caret sits at 4, the end.
            cursor.setPosition(c.selected ? 1 : 4);
            if (c.selected) cursor.setPosition(4, QTextCursor::KeepAnchor);
            view->setTextCursor(cursor);
            return [view] { return view->toPlainText().toStdString(); };
        }
        if (c.focus == FocusIn::GridCellAfterAFileDialog) {
            Form1->StringGrid3->Cells[1][1] = "12,5";
            auto* nodes = static_cast<QTableWidget*>(Form1->StringGrid3->Widget());
            // The click lands on the centre of cell row 1, column 1, which is Cells[1][1] written
            // above, so the cell is only selected and not edited.
            const QPoint cell = nodes->visualRect(nodes->model()->index(1, 1)).center();
            QTest::mouseClick(nodes->viewport(), Qt::LeftButton, {}, cell);
            CancelFileDialogOf(Form1->Fertigstellen);
            return [] { return Form1->StringGrid3->Cells[1][1].Get(); };
        }
        // All remaining cases use the pipe page. Both Edit5 and pipe cell [4][2] hold the same
        // "12,5".
        Form1->PageControl1->ActivePage = Form1->TabSheet1;
        Form1->Edit5->Text = "12,5";
        Form1->StringGrid1->Cells[4][2] = "12,5";
        QWindow* window = Form1->Widget()->windowHandle();
        switch (c.focus) {
        case FocusIn::Button:
            Form1->Hinzu1->SetFocus();
            return [] { return Form1->Edit5->Text.str(); };
        case FocusIn::GridCell:
            table->setFocus();
            // setCurrentCell takes row then column, so (2, 4) is Cells[4][2].
            table->setCurrentCell(2, 4);
            return [] { return Form1->StringGrid1->Cells[4][2].Get(); };
        case FocusIn::CellEditor:
        case FocusIn::MenuFromTheKeyboardInACellEditor:
        case FocusIn::CellEditorAfterEscapeFromTheMenu: {
            table->setFocus();
            table->setCurrentCell(2, 4);
            // F2 opens the cell editor, which then becomes the focus widget that SelectInLine
            // looks up.
            QTest::keyClick(window, Qt::Key_F2);
            SelectInLine(qobject_cast<QLineEdit*>(QApplication::focusWidget()), c.selected);
            // Alt+B opens the "&Bearbeiten" menu from the keyboard. Escape then closes it again in
            // the last case.
            if (c.focus != FocusIn::CellEditor) QTest::keyClick(window, Qt::Key_B, Qt::AltModifier);
            if (c.focus == FocusIn::CellEditorAfterEscapeFromTheMenu) QTest::keyClick(window, Qt::Key_Escape);
            return [table] {
                table->setCurrentCell(3, 4);  // leaving the cell commits the edit
                return Form1->StringGrid1->Cells[4][2].Get();
            };
        }
        default:
            Form1->Edit5->SetFocus();
            SelectInLine(static_cast<QLineEdit*>(Form1->Edit5->Widget()), c.selected);
            // The menu bar takes the focus without a menu opening, as after a lone Alt.
            if (c.focus == FocusIn::MenuBarAfterField) Form1->MainMenu1->Bar()->setFocus(Qt::MenuBarFocusReason);
            return [] { return Form1->Edit5->Text.str(); };
        }
    }

    // Clicks the button that opens a file dialog, and cancels the dialog as
    // it is shown with Escape, while its file name field has the focus.
    void CancelFileDialogOf(TButton* button) {
        RealFileDialogs dialogs;
        // The zero-delay timer is queued before the click, so it runs inside the dialog's modal
        // loop. It waits until a line edit has the focus, then sends Escape to the active modal
        // window.
        QTimer::singleShot(0, [] {
            EXPECT_TRUE(QTest::qWaitFor([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }));
            if (QWidget* dialog = QApplication::activeModalWidget())
                QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
        });
        QTest::mouseClick(button->Widget(), Qt::LeftButton);
        // Exactly one real dialog must have been shown by the button.
        EXPECT_EQ(dialogs.shown, 1);
    }

    // Shows the file dialogs as the user sees them; answers the rest from
    // the script.
    struct RealFileDialogs : ScriptedInteraction {
        bool ExecuteFileDialog(TOpenDialog& dialog) override {
            // Each dialog is counted, then handed to QtInteraction so the user's real dialog
            // appears.
            ++shown;
            return QtInteraction().ExecuteFileDialog(dialog);
        }
        int shown = 0;
    };

    static void SelectInLine(QLineEdit* line, bool selected) {
        ASSERT_NE(line, nullptr) << "no entry field or cell editor has the focus";
        // Positions 1 to 4 select "2,5" of "12,5". Otherwise the caret goes to the end, at 4.
        if (selected) line->setSelection(1, 3);
        else line->setCursorPosition(4);
    }
};

}  // namespace

TEST_P(EditCommandTest, EnabledAndEffectFollowFocusSelectionAndClipboard) {
    const EditCase& c = GetParam();
    Form1->Show();
    const struct {
        const char* name;
        TAction* action;
        TMenuItem* item;
        Qt::Key mnemonic;
        TToolButton* button;
        bool enabled;
    } commands[] = {
        {"cut", Form1->EditCut1, Form1->Ausschneiden1, Qt::Key_A, Form1->ToolButton5, c.cut},
        {"copy", Form1->EditCopy1, Form1->Kopieren1, Qt::Key_K, Form1->ToolButton7, c.copy},
        {"paste", Form1->EditPaste1, Form1->Einfgen1, Qt::Key_E, Form1->ToolButton8, c.paste},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.name);
        // Arrange runs again for each command, so each one starts from "12,5", a fresh clipboard
        // and the case's focus, not from the previous command's result.
        const auto shownText = Arrange();
        EXPECT_EQ(command.action->Enabled, command.enabled);
        EXPECT_EQ(command.item->QtAction()->isEnabled(), command.enabled);
        EXPECT_EQ(command.button->Widget()->isEnabled(), command.enabled);

        std::string text = "12,5";
        std::string clipboard = c.clipboard;
        // Cut leaves "1". Cut and copy both put "2,5" on the clipboard. Pasting "7" over the
        // selection gives "17", or after the caret gives "12,57". A disabled command changes
        // neither the text nor the clipboard.
        if (command.enabled && command.action == Form1->EditCut1) text = "1";
        if (command.enabled && command.action != Form1->EditPaste1) clipboard = "2,5";
        if (command.enabled && command.action == Form1->EditPaste1) text = c.selected ? "17" : "12,57";
        // When the keyboard-opened edit menu is showing, the command is chosen by its mnemonic
        // letter in that menu. Otherwise the item's action is triggered directly.
        if (QApplication::activePopupWidget() == Form1->Bearbeiten1->QtMenu())
            QTest::keyClick(Form1->Widget()->windowHandle(), command.mnemonic);  // chosen in the open menu
        else
            command.item->QtAction()->trigger();  // as the menu or the shortcut does
        EXPECT_EQ(shownText(), text);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), clipboard);
    }
    EXPECT_TRUE(ui.exceptions.empty());
}

// The lambda names each instantiation after the case's name field.
INSTANTIATE_TEST_SUITE_P(
    States, EditCommandTest,
    ::testing::Values(EditCase{"AtStartWithAnEmptyClipboard", FocusIn::Button, false, "", false, false, false},
                      EditCase{"OnAButton", FocusIn::Button, false, "7", false, false, false},
                      EditCase{"FieldWithoutSelection", FocusIn::Field, false, "", false, false, false},
                      EditCase{"FieldWithSelection", FocusIn::Field, true, "", true, true, false},
                      EditCase{"FieldAndTextOnTheClipboard", FocusIn::Field, false, "7", false, false, true},
                      EditCase{"MenuFromTheKeyboard", FocusIn::MenuBarAfterField, false, "7", false, false, true},
                      EditCase{"MenuFromTheKeyboardAfterASelection", FocusIn::MenuBarAfterField, true, "", true, true, false},
                      EditCase{"GridCellMerelySelected", FocusIn::GridCell, false, "7", false, false, false},
                      EditCase{"CellEditorWithSelection", FocusIn::CellEditor, true, "7", true, true, true},
                      EditCase{"MenuFromTheKeyboardInACellEditor", FocusIn::MenuFromTheKeyboardInACellEditor, true,
                               "7", true, true, true},
                      EditCase{"CellEditorAfterEscapeFromTheMenu", FocusIn::CellEditorAfterEscapeFromTheMenu, true,
                               "7", true, true, true},
                      EditCase{"GridCellAfterAFileDialog", FocusIn::GridCellAfterAFileDialog, false, "7", false,
                               false, false},
                      EditCase{"TextViewWithSelection", FocusIn::TextView, true, "7", true, true, true},
                      EditCase{"TextViewWithoutSelection", FocusIn::TextView, false, "7", false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Pasted text is not screened: the key rules are for typed characters.
TEST_F(FrontEndTest, PasteIntoAnEntryFieldIsNotScreened) {
    Form1->Show();
    QApplication::setActiveWindow(Form1->Widget());
    QApplication::clipboard()->setText("1.5-a");
    // Zeil3 screens keys with the integer rule. The pasted dot, minus and letter still stay.
    Form1->Zeil3->SetFocus();
    Form1->EditPaste1->Execute();
    EXPECT_EQ(Form1->Zeil3->Text.str(), "1.5-a");
}

// Escape from the menu opened with Alt gives the keyboard back at once: what
// is typed next goes into the entry field or the cell editor the user was
// in, over the selection it had.
TEST_F(FrontEndTest, AfterEscapeFromTheMenuTypingReachesTheControl) {
    Form1->Show();
    QApplication::setActiveWindow(Form1->Widget());
    Form1->PageControl1->ActivePage = Form1->TabSheet1;
    Form1->Edit5->Text = "12,5";
    Form1->StringGrid1->Cells[4][2] = "12,5";
    QWindow* window = Form1->Widget()->windowHandle();
    // A failed ASSERT inside the lambda leaves only the lambda. The checks after each call then
    // still run.
    const auto selectThenEscapeFromTheMenuAndType9 = [window] {
        auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(line, nullptr);
        line->setSelection(1, 3);
        // Alt+B must open the edit menu as a popup. Escape must close it and give the focus
        // straight back to the same line edit.
        QTest::keyClick(window, Qt::Key_B, Qt::AltModifier);
        ASSERT_EQ(QApplication::activePopupWidget(), Form1->Bearbeiten1->QtMenu());
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), line);
        // The 9 replaces the selected "2,5", so "12,5" becomes "19".
        QTest::keyClick(window, Qt::Key_9);
    };

    Form1->Edit5->SetFocus();
    selectThenEscapeFromTheMenuAndType9();
    EXPECT_EQ(Form1->Edit5->Text.str(), "19");

    auto* table = static_cast<QTableWidget*>(Form1->StringGrid1->Widget());
    table->setFocus();
    table->setCurrentCell(2, 4);
    // F2 opens the editor on cell row 2, column 4, the one holding "12,5".
    QTest::keyClick(window, Qt::Key_F2);
    selectThenEscapeFromTheMenuAndType9();
    QTest::keyClick(window, Qt::Key_Return);  // commits the cell
    // After Return commits, the grid cell holds the same "19" the field got.
    EXPECT_EQ(Form1->StringGrid1->Cells[4][2].Get(), "19");
    EXPECT_TRUE(ui.exceptions.empty());
}
