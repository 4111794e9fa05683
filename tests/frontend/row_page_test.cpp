// The commands the pipe page and the node page share, one row of their grid
// a record: each test runs once for every page, described by its controls,
// its last data row and its texts. What only one page does is tested in
// that page's own file.
#include "page_test_support.h"

#include <ostream>

namespace {

// Expected box text whenever the row field or a required value field is refused; both the page
// tables and the add test's own cases use it.
const char* const InvalidInput = "Ungültiger Eingabewert";

// One press of Hinzufügen: row field, value fields, and the message it must
// give (nullptr: the row is written).
struct AddCase {
    // Typed into the row field as it stands; when message is null the add test parses it with
    // std::stoi to find the row that must change, so it must then be a decimal number.
    std::string row;
    // One text per value field, grid column 1 first; the trace prints its first and last element,
    // so it must not be empty.
    std::vector<std::string> values;
    const char* message;
};

// The controls are reached through the window built afresh for each test.
struct RowPage {
    // Printed for the parameter and used by the instantiation as the test name suffix, so it must
    // be a valid identifier and differ between pages.
    const char* name;
    // Pointers to TForm1 members rather than to controls: the page tables exist before any window,
    // and Form1->*grid picks the control of the window that is current when a test runs.
    TStringGrid* TForm1::*grid;
    TEdit* TForm1::*rowField;
    // Its size is Width(), so values and every fieldChecks entry must hold exactly this many
    // texts.
    std::vector<EntryField> valueFields;  // grid columns 1, 2, ...
    TButton* TForm1::*add;
    TButton* TForm1::*remove;
    TButton* TForm1::*search;
    TButton* TForm1::*cancel;
    // Highest row an add accepts: 300 for pipes, 200 for nodes; one above it must give rowMessage.
    int lastRow;
    const char* numberTitle;  // column 1's title
    // Stop-box text for a row above lastRow on adding, and for row 0 on deleting.
    const char* rowMessage;
    const char* cancelQuestion;
    const char* cancelCaption;
    std::vector<std::string> values;    // value texts every page check passes
    std::vector<AddCase> fieldChecks;  // which value texts the page refuses or lets through
};

// gtest finds this by argument-dependent lookup, so failure output names the page instead of
// dumping the struct's bytes.
void PrintTo(const RowPage& page, std::ostream* os) { *os << page.name; }

// Six value fields; its checks show that an empty first or last value field is refused.
const RowPage PipePage = {
    "Pipe",
    &TForm1::StringGrid1,
    PipeGrid::RowField,
    {PipeGrid::ValueFields.begin(), PipeGrid::ValueFields.end()},
    &TForm1::Hinzu1,
    &TForm1::Entfern1,
    &TForm1::Suche1,
    &TForm1::Abbrechen1,
    300,
    "Strangnr.",
    "Die Anzahl der Rohre soll zwischen 1 und 2000 liegen",
    "Wirklich abrechen?? Keine Speicherung der neuen Eingaben!",
    "Abbrechen",
    {"12", "3", "4", "100,5", "200", "0,1"},
    // Every value field must hold a text.
    {
        {"5", {"", "3", "4", "100,5", "200", "0,1"}, InvalidInput},
        {"5", {"12", "3", "4", "100,5", "200", ""}, InvalidInput},
    },
};

// Five value fields; a blank or "0" in the first field with the rest empty is written, while an
// all-empty set is refused.
const RowPage NodePage = {
    "Node",
    &TForm1::StringGrid3,
    NodeGrid::RowField,
    {NodeGrid::ValueFields.begin(), NodeGrid::ValueFields.end()},
    &TForm1::Hinzu3,
    &TForm1::Entfern3,
    &TForm1::Suche3,
    &TForm1::Abbrechen3,
    200,
    "Knotnum",
    "Die Anzahl der Knoten soll zwischen 1 und 2000 liegen",
    "Wirklich abrechen?? Speicherung der neuen Eingaben nur wenn vorher Fertigstellen gedrückt wurde!",
    "Beenden",
    {"9", "120,5", "1,5", "2", "88"},
    // Only the node number must hold a text; the other fields may stay
    // empty as the window starts.
    {
        {"5", {"", "", "", "", ""}, InvalidInput},
        {"1", {" ", "", "", "", ""}, nullptr},
        {"3", {"0", "", "", "", ""}, nullptr},
    },
};

// Every accessor resolves the current parameter's member pointers against Form1, so they only work
// inside a test body, after the fixture has built the window.
class RowPageTest : public FrontEndTest, public ::testing::WithParamInterface<RowPage> {
protected:
    const RowPage& Page() const { return GetParam(); }
    TStringGrid* Grid() const { return Form1->*Page().grid; }
    TEdit* RowField() const { return Form1->*Page().rowField; }
    std::vector<TEdit*> ValueFields() const {
        std::vector<TEdit*> fields;
        for (auto field : Page().valueFields) fields.push_back(Form1->*field);
        return fields;
    }
    // Row field first, then the value fields: the order AllFieldTexts produces and FieldTexts is
    // compared in.
    std::vector<TEdit*> AllFields() const {
        auto fields = ValueFields();
        fields.insert(fields.begin(), RowField());
        return fields;
    }
    static void Press(TButton* TForm1::*button) { (Form1->*button)->Click(); }

    // The number of value columns, 6 for pipes and 5 for nodes; column 0, which holds the row
    // numbers, is never compared.
    int Width() const { return static_cast<int>(Page().valueFields.size()); }
    // Width copies of one text; Texts(" ") is what the value fields hold as the window starts.
    std::vector<std::string> Texts(const char* text) const { return std::vector<std::string>(Width(), text); }
    std::vector<std::string> Row(int row) const { return RowCells(Grid(), row, 1, Width()); }
    // Texts for the row field and the value fields: the first of `texts`.
    std::vector<std::string> AllFieldTexts(std::vector<std::string> texts) const {
        // Pads with empty texts or cuts: of seven given texts the pipe page keeps all seven, the
        // node page the first six.
        texts.resize(Width() + 1);
        return texts;
    }
    // The cells of every input grid but the page's own.
    std::vector<std::vector<std::string>> OtherGrids() const {
        // The list names all three grids and the page's own is skipped by pointer, so two grids'
        // cells come back; a delete must leave them as they were.
        std::vector<std::vector<std::string>> cells;
        for (TStringGrid* grid : {Form1->StringGrid1, Form1->StringGrid2, Form1->StringGrid3})
            if (grid != Grid()) cells.push_back(GridCells(grid));
        return cells;
    }

    // A record whose every cell names its row, so moved rows can be told
    // apart.
    std::vector<std::string> Numbered(int row) const {
        // For row 6 on the pipe page this gives {"6", "6,1", "6,2", "6,3", "6,4", "6,5"}, texts
        // that read as decimal numbers.
        const std::string n = std::to_string(row);
        std::vector<std::string> cells = {n};
        for (int k = 1; k < Width(); ++k) cells.push_back(n + "," + std::to_string(k));
        return cells;
    }
    void StoreRow(int row, const std::vector<std::string>& cells) {
        // Writes the grid directly, bypassing fields and buttons; cells needs at least Width
        // texts, cells[0] going to column 1.
        for (int c = 1; c <= Width(); ++c) Grid()->Cells[c][row] = AnsiString(cells[c - 1]);
    }
    void StoreRows(int first, int last) {
        for (int r = first; r <= last; ++r) StoreRow(r, Numbered(r));
    }
};

// The shared cases fix the row bounds: empty and 0 are invalid input, lastRow + 1 gets the page's
// row message, while 1 and lastRow are written; the page's own field checks follow.
TEST_P(RowPageTest, AddTestsRowAndFieldsBeforeWriting) {
    const std::string last = std::to_string(Page().lastRow);
    std::vector<AddCase> cases = {
        {"", Page().values, InvalidInput},
        {"0", Page().values, InvalidInput},
        {std::to_string(Page().lastRow + 1), Page().values, Page().rowMessage},
        {"1", Page().values, nullptr},
        {last, Page().values, nullptr},
    };
    cases.insert(cases.end(), Page().fieldChecks.begin(), Page().fieldChecks.end());
    for (const AddCase& c : cases) {
        SCOPED_TRACE("row '" + c.row + "', values '" + c.values[0] + "' ... '" + c.values.back() + "'");
        // Each case starts from reset grids and an empty box log, so no earlier case's row or box
        // carries over.
        ResetInputGrids(Form1);
        ui.messageBoxes.clear();
        TypeInto(RowField(), c.row);
        SetFieldTexts(ValueFields(), c.values);
        const auto before = GridCells(Grid());
        // One OK is queued only for a case that expects a box.
        if (c.message) ui.messageBoxAnswers.push_back(IDOK);

        Press(Page().add);

        if (c.message) {
            ASSERT_EQ(ui.messageBoxes.size(), 1u);
            ExpectMessage(ui.messageBoxes[0], c.message, "Eingabefehler", StopBox);
            EXPECT_EQ(GridCells(Grid()), before);
        } else {
            EXPECT_TRUE(ui.messageBoxes.empty());
            // Only the row's value cells change.
            auto expected = before;
            const int row = std::stoi(c.row);
            // GridIndex turns column and row into the position in GridCells' flat list; for row 1
            // on the pipe page columns 1 to 6 must become "12", "3", "4", "100,5", "200", "0,1".
            for (int col = 1; col <= Width(); ++col) expected[GridIndex(Grid(), col, row)] = c.values[col - 1];
            EXPECT_EQ(GridCells(Grid()), expected);
        }
        // Refused or written, the row field keeps the text typed.
        EXPECT_EQ(RowField()->Text.str(), c.row);
    }
    EXPECT_TRUE(ui.exceptions.empty());
}

// An occupied row is overwritten without a question, first by the blanks alone, then by real
// values.
TEST_P(RowPageTest, AddWritesTheFieldsAsTheyAreOverAnOccupiedRow) {
    StoreRow(7, Numbered(7));
    TypeInto(RowField(), "7");
    SetFieldTexts(ValueFields(), Texts(" "));  // as the window starts

    Press(Page().add);

    EXPECT_EQ(Row(7), Texts(" "));
    SetFieldTexts(ValueFields(), Page().values);
    Press(Page().add);
    EXPECT_EQ(Row(7), Page().values);
    EXPECT_TRUE(ui.messageBoxes.empty());
}

// Rows 1 to 7 and lastRow are stored; deleting row 5 after Yes pulls every later row up by one,
// keeps the row numbers and titles, and loads the record now in row 5 into the value fields.
TEST_P(RowPageTest, DeleteMovesLaterRowsUpAndShowsTheNextRecord) {
    const int last = Page().lastRow;
    StoreRows(1, 7);
    StoreRow(last, Numbered(last));
    const auto otherGrids = OtherGrids();
    TypeInto(RowField(), "5");
    ui.messageBoxAnswers.push_back(IDYES);

    Press(Page().remove);

    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    ExpectMessage(ui.messageBoxes[0], "Datensatz wirklich löschen?", "Zeile entfernen", QuestionBox);
    EXPECT_EQ(Row(4), Numbered(4));
    EXPECT_EQ(Row(5), Numbered(6));
    EXPECT_EQ(Row(6), Numbered(7));
    // Row 8 was never stored; its blank texts moved up into row 7.
    EXPECT_EQ(Row(7), Texts(" "));
    EXPECT_EQ(Row(last - 1), Numbered(last));
    // The last row has nothing below it to take, so it is left with empty texts, not the blanks of
    // unwritten rows.
    EXPECT_EQ(Row(last), Texts(""));
    EXPECT_EQ(Grid()->GetCell(0, 5), "5");
    EXPECT_EQ(Grid()->GetCell(0, last), std::to_string(last));
    EXPECT_EQ(Grid()->GetCell(1, 0), Page().numberTitle);
    EXPECT_EQ(FieldTexts(ValueFields()), Numbered(6));
    EXPECT_EQ(RowField()->Text.str(), "5");
    EXPECT_EQ(OtherGrids(), otherGrids);

    // A second press deletes the record now shown.
    ui.messageBoxAnswers.push_back(IDYES);
    Press(Page().remove);
    EXPECT_EQ(Row(5), Numbered(7));
    EXPECT_EQ(FieldTexts(ValueFields()), Numbered(7));
}

// Deleting the last row empties it and the value fields, as no record follows; a row far beyond
// the data changes no cell yet still clears the value fields.
TEST_P(RowPageTest, DeleteAtAndBeyondTheLastRowLeavesEmptyTexts) {
    const int last = Page().lastRow;
    StoreRows(last - 1, last);
    TypeInto(RowField(), std::to_string(last));
    ui.messageBoxAnswers.push_back(IDYES);
    Press(Page().remove);
    EXPECT_EQ(Row(last - 1), Numbered(last - 1));
    EXPECT_EQ(Row(last), Texts(""));
    EXPECT_EQ(Grid()->GetCell(0, last), std::to_string(last));
    EXPECT_EQ(FieldTexts(ValueFields()), Texts(""));

    const auto before = GridCells(Grid());
    SetFieldTexts(ValueFields(), Numbered(1));
    TypeInto(RowField(), std::to_string(last + 100));
    ui.messageBoxAnswers.push_back(IDYES);
    Press(Page().remove);
    EXPECT_EQ(GridCells(Grid()), before);
    EXPECT_EQ(FieldTexts(ValueFields()), Texts(""));
    EXPECT_TRUE(ui.exceptions.empty());
}

// Each press asks once; No and Cancel leave grid and value fields as they were.
TEST_P(RowPageTest, DeleteAnsweredOtherThanYesChangesNothing) {
    StoreRows(1, 3);
    TypeInto(RowField(), "2");
    SetFieldTexts(ValueFields(), Numbered(9));
    const auto before = GridCells(Grid());
    for (int answer : {IDNO, IDCANCEL}) {
        ui.messageBoxAnswers.push_back(answer);
        Press(Page().remove);
    }
    EXPECT_EQ(ui.messageBoxes.size(), 2u);
    EXPECT_EQ(GridCells(Grid()), before);
    EXPECT_EQ(FieldTexts(ValueFields()), Numbered(9));
}

// Key 99 is in no stored row, so the search fails after one OK box and leaves " " in every field;
// the delete then parses " " as an integer, which raises the recorded error and changes nothing.
TEST_P(RowPageTest, DeleteAfterAFailedSearchRaisesTheConversionError) {
    StoreRows(1, 3);
    AnswerSearch(ui, "99");
    ui.messageBoxAnswers.push_back(IDOK);
    Press(Page().search);
    ASSERT_EQ(RowField()->Text.str(), " ");
    const auto before = GridCells(Grid());

    ui.messageBoxAnswers.push_back(IDYES);
    Press(Page().remove);

    ASSERT_EQ(ui.exceptions.size(), 1u);
    EXPECT_EQ(std::string(ui.exceptions[0]), "' ' ist kein gültiger Integerwert");
    EXPECT_EQ(GridCells(Grid()), before);
    EXPECT_EQ(FieldTexts(AllFields()), std::vector<std::string>(Width() + 1, " "));
}

// Neither a refused row 0 nor a refused negative row moves a cell or clears the value fields.
TEST_P(RowPageTest, DeleteRefusesRowsOutsideTheData) {
    StoreRows(1, 3);
    SetFieldTexts(ValueFields(), Numbered(9));
    const auto before = GridCells(Grid());

    // Row 0 holds the titles: nothing moves, the row message follows the
    // question.
    TypeInto(RowField(), "0");
    // Yes for the delete question, then OK for the row message that follows.
    ui.messageBoxAnswers = {IDYES, IDOK};
    Press(Page().remove);
    ASSERT_EQ(ui.messageBoxes.size(), 2u);
    ExpectMessage(ui.messageBoxes[1], Page().rowMessage, "Eingabefehler", StopBox);

    // A negative row (only by pasting) is refused by the cell store.
    RowField()->Text = "-1";
    ui.messageBoxAnswers.push_back(IDYES);
    Press(Page().remove);
    EXPECT_EQ(ui.exceptions.size(), 1u);

    EXPECT_EQ(GridCells(Grid()), before);
    EXPECT_EQ(FieldTexts(ValueFields()), Numbered(9));
}

// Cancelling the search and closing its box both leave every field and show no box.
TEST_P(RowPageTest, SearchCancelledOrClosedChangesNoField) {
    StoreRow(1, Numbered(1));
    const auto fields = AllFieldTexts({"3", "9", "8", "7", "6", "5", "4"});
    SetFieldTexts(AllFields(), fields);
    CancelSearch(ui);
    Press(Page().search);
    CloseSearchBox(ui);
    Press(Page().search);
    EXPECT_EQ(FieldTexts(AllFields()), fields);
    EXPECT_TRUE(ui.messageBoxes.empty());
}

TEST_P(RowPageTest, AbbrechenLeavesInputModeOnlyOnYesAndKeepsTheData) {
    const auto fields = AllFieldTexts({"1", "2", "3", "4", "5", "6", "7"});
    for (int answer : {IDNO, IDCANCEL, IDYES}) {
        SCOPED_TRACE(answer);
        // Input mode is entered anew on each pass, since Yes leaves it; whatever the answer, row 1
        // and the fields stay as they were.
        EnterInputMode(ui, Form1);
        StoreRow(1, Numbered(1));
        SetFieldTexts(AllFields(), fields);
        ui.messageBoxAnswers.push_back(answer);

        Press(Page().cancel);

        ASSERT_EQ(ui.messageBoxes.size(), 1u);
        ExpectMessage(ui.messageBoxes[0], Page().cancelQuestion, Page().cancelCaption, QuestionBox);
        ExpectInputModeLeft(Form1, answer == IDYES);
        EXPECT_EQ(Row(1), Numbered(1));
        EXPECT_EQ(FieldTexts(AllFields()), fields);
    }
}

// Each test runs once per page, the test name ending in the page's name, e.g.
// Pages/RowPageTest.AddWritesTheFieldsAsTheyAreOverAnOccupiedRow/Node.
INSTANTIATE_TEST_SUITE_P(Pages, RowPageTest, ::testing::Values(PipePage, NodePage),
                         [](const ::testing::TestParamInfo<RowPage>& info) { return std::string(info.param.name); });

}  // namespace
