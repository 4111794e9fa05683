// The node page's commands, driven through its buttons.
#include "page_test_support.h"

namespace {

const char* const RowMessage = "Die Anzahl der Knoten soll zwischen 1 und 2000 liegen";

class NodePageTest : public FrontEndTest {
protected:
    std::vector<TEdit*> ValueFields() const {
        return {Form1->Knotnum, Form1->Druck, Form1->Zugabe, Form1->Entnahme, Form1->hgeo};
    }
    std::vector<TEdit*> AllFields() const {
        return {Form1->Zeil3, Form1->Knotnum, Form1->Druck, Form1->Zugabe, Form1->Entnahme, Form1->hgeo};
    }
    TStringGrid* Grid() const { return Form1->StringGrid3; }

    // A node whose every cell names its row, so moved rows can be told apart.
    static std::vector<std::string> Node(int row) {
        const std::string n = std::to_string(row);
        return {n, n + ",1", n + ",2", n + ",3", n + ",4"};
    }
    void StoreNode(int row, std::vector<std::string> cells) {
        for (int c = 1; c <= 5; ++c) Grid()->Cells[c][row] = AnsiString(cells[c - 1]);
    }
    void StoreNodes(int first, int last) {
        for (int r = first; r <= last; ++r) StoreNode(r, Node(r));
    }
};

const std::vector<std::string> Blanks(5, " ");
const std::vector<std::string> Empties(5, "");

TEST_F(NodePageTest, AddTestsRowAndNodeNumberOnly) {
    struct Case {
        const char* row;
        const char* number;
        const char* message;  // nullptr: the row is written
    };
    const Case cases[] = {
        {"", "4", "Ungültiger Eingabewert"},
        {"0", "4", "Ungültiger Eingabewert"},
        {"5", "", "Ungültiger Eingabewert"},
        {"201", "4", RowMessage},
        {"200", "4", nullptr},
        {"1", " ", nullptr},
        {"3", "0", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("row '") + c.row + "', number '" + c.number + "'");
        ResetInputGrids(Form1);
        ui.messageBoxes.clear();
        TypeInto(Form1->Zeil3, c.row);
        // Only the number is given; the other fields are empty as the
        // window starts.
        const std::vector<std::string> values = {c.number, "", "", "", ""};
        SetFieldTexts(ValueFields(), values);
        const auto before = GridCells(Grid());
        if (c.message) ui.messageBoxAnswers.push_back(IDOK);

        Form1->Hinzu3->Click();

        if (c.message) {
            ASSERT_EQ(ui.messageBoxes.size(), 1u);
            ExpectMessage(ui.messageBoxes[0], c.message, "Eingabefehler", StopBox);
            EXPECT_EQ(GridCells(Grid()), before);
        } else {
            EXPECT_TRUE(ui.messageBoxes.empty());
            auto expected = before;
            const int row = std::stoi(c.row);
            for (int col = 1; col <= 5; ++col) expected[GridIndex(Grid(), col, row)] = values[col - 1];
            EXPECT_EQ(GridCells(Grid()), expected);
        }
    }
    EXPECT_TRUE(ui.exceptions.empty());
}

TEST_F(NodePageTest, AddOverwritesAnOccupiedRowWithAllFiveFields) {
    StoreNode(4, Node(4));
    TypeInto(Form1->Zeil3, "4");
    SetFieldTexts(ValueFields(), {"9", "120,5", "1,5", "2", "88"});
    Form1->Hinzu3->Click();
    EXPECT_EQ(RowCells(Grid(), 4, 1, 5), (std::vector<std::string>{"9", "120,5", "1,5", "2", "88"}));
    EXPECT_TRUE(ui.messageBoxes.empty());
}

TEST_F(NodePageTest, DeleteMovesLaterRowsUpAndShowsTheNextNode) {
    StoreNodes(1, 7);
    StoreNode(200, Node(200));
    const auto pipes = GridCells(Form1->StringGrid1);
    TypeInto(Form1->Zeil3, "5");
    ui.messageBoxAnswers.push_back(IDYES);

    Form1->Entfern3->Click();

    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    ExpectMessage(ui.messageBoxes[0], "Datensatz wirklich löschen?", "Zeile entfernen", QuestionBox);
    EXPECT_EQ(RowCells(Grid(), 4, 1, 5), Node(4));
    EXPECT_EQ(RowCells(Grid(), 5, 1, 5), Node(6));
    EXPECT_EQ(RowCells(Grid(), 6, 1, 5), Node(7));
    EXPECT_EQ(RowCells(Grid(), 7, 1, 5), Blanks);
    EXPECT_EQ(RowCells(Grid(), 199, 1, 5), Node(200));
    EXPECT_EQ(RowCells(Grid(), 200, 1, 5), Empties);
    EXPECT_EQ(Grid()->GetCell(0, 5), "5");
    EXPECT_EQ(Grid()->GetCell(0, 200), "200");
    EXPECT_EQ(Grid()->GetCell(1, 0), "Knotnum");
    EXPECT_EQ(FieldTexts(ValueFields()), Node(6));
    EXPECT_EQ(Form1->Zeil3->Text.str(), "5");
    EXPECT_EQ(GridCells(Form1->StringGrid1), pipes);
}

TEST_F(NodePageTest, DeleteAtAndBeyondTheLastRowLeavesEmptyTexts) {
    StoreNodes(199, 200);
    TypeInto(Form1->Zeil3, "200");
    ui.messageBoxAnswers.push_back(IDYES);
    Form1->Entfern3->Click();
    EXPECT_EQ(RowCells(Grid(), 199, 1, 5), Node(199));
    EXPECT_EQ(RowCells(Grid(), 200, 1, 5), Empties);
    EXPECT_EQ(Grid()->GetCell(0, 200), "200");
    EXPECT_EQ(FieldTexts(ValueFields()), Empties);

    const auto before = GridCells(Grid());
    SetFieldTexts(ValueFields(), Node(1));
    TypeInto(Form1->Zeil3, "250");
    ui.messageBoxAnswers.push_back(IDYES);
    Form1->Entfern3->Click();
    EXPECT_EQ(GridCells(Grid()), before);
    EXPECT_EQ(FieldTexts(ValueFields()), Empties);
    EXPECT_TRUE(ui.exceptions.empty());
}

TEST_F(NodePageTest, DeleteAnsweredOtherThanYesChangesNothing) {
    StoreNodes(1, 3);
    TypeInto(Form1->Zeil3, "2");
    SetFieldTexts(ValueFields(), Node(9));
    const auto before = GridCells(Grid());
    for (int answer : {IDNO, IDCANCEL}) {
        ui.messageBoxAnswers.push_back(answer);
        Form1->Entfern3->Click();
    }
    EXPECT_EQ(ui.messageBoxes.size(), 2u);
    EXPECT_EQ(GridCells(Grid()), before);
    EXPECT_EQ(FieldTexts(ValueFields()), Node(9));
}

TEST_F(NodePageTest, DeleteAfterAFailedSearchRaisesTheConversionError) {
    StoreNodes(1, 3);
    AnswerSearch(ui, "99");
    ui.messageBoxAnswers.push_back(IDOK);
    Form1->Suche3->Click();
    ASSERT_EQ(Form1->Zeil3->Text.str(), " ");
    const auto before = GridCells(Grid());

    ui.messageBoxAnswers.push_back(IDYES);
    Form1->Entfern3->Click();

    ASSERT_EQ(ui.exceptions.size(), 1u);
    EXPECT_EQ(std::string(ui.exceptions[0]), "' ' ist kein gültiger Integerwert");
    EXPECT_EQ(GridCells(Grid()), before);
    EXPECT_EQ(FieldTexts(AllFields()), std::vector<std::string>(6, " "));
}

TEST_F(NodePageTest, DeleteRefusesRowsOutsideTheData) {
    StoreNodes(1, 3);
    SetFieldTexts(ValueFields(), Node(9));
    const auto before = GridCells(Grid());

    // Row 0 holds the titles: nothing moves, the row message follows the
    // question.
    TypeInto(Form1->Zeil3, "0");
    ui.messageBoxAnswers = {IDYES, IDOK};
    Form1->Entfern3->Click();
    ASSERT_EQ(ui.messageBoxes.size(), 2u);
    ExpectMessage(ui.messageBoxes[1], RowMessage, "Eingabefehler", StopBox);

    // A negative row (only by pasting) is refused by the cell store.
    Form1->Zeil3->Text = "-1";
    ui.messageBoxAnswers.push_back(IDYES);
    Form1->Entfern3->Click();
    EXPECT_EQ(ui.exceptions.size(), 1u);

    EXPECT_EQ(GridCells(Grid()), before);
    EXPECT_EQ(FieldTexts(ValueFields()), Node(9));
}

TEST_F(NodePageTest, SearchLoadsTheFirstRowWhoseNumberIsTheKeyExactly) {
    StoreNode(1, {"0", "100", "", "", ""});
    StoreNode(2, {"07", "a", "b", "c", "d"});
    StoreNode(4, {"7", "e", "f", "g", "h"});
    StoreNode(6, {"7", "i", "j", "k", "l"});
    struct Case {
        const char* key;
        std::vector<std::string> fields;  // Zeil3 to hgeo
    };
    const Case cases[] = {
        // Node numbers start at 0, so the key 0 is looked for too.
        {"0", {"1", "0", "100", "", "", ""}},
        {"7", {"4", "7", "e", "f", "g", "h"}},
        // Rows 3 and 5 hold the reset grid's single blanks.
        {" ", {"3", " ", " ", " ", " ", " "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("key '") + c.key + "'");
        AnswerSearch(ui, c.key);
        Form1->Suche3->Click();
        EXPECT_EQ(FieldTexts(AllFields()), c.fields);
    }
    EXPECT_TRUE(ui.messageBoxes.empty());
}

TEST_F(NodePageTest, SearchWithoutMatchReportsAndBlanksTheFields) {
    StoreNodes(1, 200);  // no blank cell left to match " "
    const auto before = GridCells(Grid());
    for (const char* key : {"", "8 ", "0"}) {
        SCOPED_TRACE(std::string("key '") + key + "'");
        ui.messageBoxes.clear();
        SetFieldTexts(AllFields(), {"2", "2", "1", "2", "3", "4"});
        SearchFound = 1;  // left over from anything before: the search clears it
        AnswerSearch(ui, key);
        ui.messageBoxAnswers.push_back(IDOK);

        Form1->Suche3->Click();

        ASSERT_EQ(ui.messageBoxes.size(), 1u);
        ExpectMessage(ui.messageBoxes[0], "Kein Knoten mit dieser Nummer vorhanden", "Suche", StopBox);
        EXPECT_EQ(FieldTexts(AllFields()), std::vector<std::string>(6, " "));
        EXPECT_EQ(GridCells(Grid()), before);
    }
}

TEST_F(NodePageTest, SearchCancelledOrClosedChangesNoField) {
    StoreNode(1, Node(1));
    SetFieldTexts(AllFields(), {"3", "9", "8", "7", "6", "5"});
    CancelSearch(ui);
    Form1->Suche3->Click();
    CloseSearchBox(ui);
    Form1->Suche3->Click();
    EXPECT_EQ(FieldTexts(AllFields()), (std::vector<std::string>{"3", "9", "8", "7", "6", "5"}));
    EXPECT_TRUE(ui.messageBoxes.empty());
}

TEST_F(NodePageTest, AbbrechenLeavesInputModeOnlyOnYesAndKeepsTheData) {
    for (int answer : {IDNO, IDCANCEL, IDYES}) {
        SCOPED_TRACE(answer);
        ui.messageBoxes.clear();
        Form1->PageControl1->Visible = true;
        for (TToolButton* b : {Form1->ToolButton1, Form1->ToolButton2, Form1->ToolButton3, Form1->ToolButton4})
            b->Enabled = false;
        StoreNode(1, Node(1));
        SetFieldTexts(AllFields(), {"1", "2", "3", "4", "5", "6"});
        ui.messageBoxAnswers.push_back(answer);

        Form1->Abbrechen3->Click();

        ASSERT_EQ(ui.messageBoxes.size(), 1u);
        ExpectMessage(ui.messageBoxes[0],
                      "Wirklich abrechen?? Speicherung der neuen Eingaben nur wenn vorher Fertigstellen gedrückt wurde!",
                      "Beenden", QuestionBox);
        const bool left = answer == IDYES;
        EXPECT_EQ(Form1->PageControl1->Visible.Get(), !left);
        for (TToolButton* b : {Form1->ToolButton1, Form1->ToolButton2, Form1->ToolButton3, Form1->ToolButton4})
            EXPECT_EQ(b->Enabled.Get(), left);
        EXPECT_EQ(RowCells(Grid(), 1, 1, 5), Node(1));
        EXPECT_EQ(FieldTexts(AllFields()), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    }
}

}  // namespace
