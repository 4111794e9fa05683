// The pipe page's commands, driven through its buttons.
#include "page_test_support.h"

namespace {

const char* const RowMessage = "Die Anzahl der Rohre soll zwischen 1 und 2000 liegen";

class PipePageTest : public FrontEndTest {
protected:
    std::vector<TEdit*> ValueFields() const {
        return {Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5, Form1->Edit6, Form1->Edit7};
    }
    std::vector<TEdit*> AllFields() const {
        return {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5, Form1->Edit6, Form1->Edit7};
    }
    TStringGrid* Grid() const { return Form1->StringGrid1; }

    // A pipe whose every cell names its row, so moved rows can be told apart.
    static std::vector<std::string> Pipe(int row) {
        const std::string n = std::to_string(row);
        return {n, n + "1", n + "2", n + ",3", n + ",4", n + ",5"};
    }
    void StorePipe(int row, std::vector<std::string> cells) {
        for (int c = 1; c <= 6; ++c) Grid()->Cells[c][row] = AnsiString(cells[c - 1]);
    }
    void StorePipes(int first, int last) {
        for (int r = first; r <= last; ++r) StorePipe(r, Pipe(r));
    }
};

const std::vector<std::string> Blanks(6, " ");
const std::vector<std::string> Empties(6, "");

TEST_F(PipePageTest, AddTestsFieldsAndRowBeforeWriting) {
    struct Case {
        const char* row;
        int clearedField;     // index into Edit2..Edit7 made empty, or -1
        const char* message;  // nullptr: the row is written
    };
    const Case cases[] = {
        {"", -1, "Ungültiger Eingabewert"},
        {"0", -1, "Ungültiger Eingabewert"},
        {"5", 0, "Ungültiger Eingabewert"},
        {"5", 5, "Ungültiger Eingabewert"},
        {"301", -1, RowMessage},
        {"1", -1, nullptr},
        {"300", -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("row '") + c.row + "', cleared " + std::to_string(c.clearedField));
        ResetInputGrids(Form1);
        ui.messageBoxes.clear();
        TypeInto(Form1->Edit1, c.row);
        std::vector<std::string> values = {"12", "3", "4", "100,5", "200", "0,1"};
        if (c.clearedField >= 0) values[c.clearedField] = "";
        SetFieldTexts(ValueFields(), values);
        const auto before = GridCells(Grid());
        if (c.message) ui.messageBoxAnswers.push_back(IDOK);

        Form1->Hinzu1->Click();

        if (c.message) {
            ASSERT_EQ(ui.messageBoxes.size(), 1u);
            ExpectMessage(ui.messageBoxes[0], c.message, "Eingabefehler", StopBox);
            EXPECT_EQ(GridCells(Grid()), before);
        } else {
            EXPECT_TRUE(ui.messageBoxes.empty());
            auto expected = before;
            const int row = std::stoi(c.row);
            for (int col = 1; col <= 6; ++col) expected[GridIndex(Grid(), col, row)] = values[col - 1];
            EXPECT_EQ(GridCells(Grid()), expected);
        }
        EXPECT_EQ(Form1->Edit1->Text.str(), c.row);
    }
    EXPECT_TRUE(ui.exceptions.empty());
}

TEST_F(PipePageTest, AddTakesBlankFieldsAsTheyAreAndOverwritesTheRow) {
    StorePipe(7, Pipe(7));
    TypeInto(Form1->Edit1, "7");
    SetFieldTexts(ValueFields(), Blanks);  // as the window starts

    Form1->Hinzu1->Click();

    EXPECT_EQ(RowCells(Grid(), 7, 1, 6), Blanks);
    SetFieldTexts(ValueFields(), {"9", "1", "2", "50", "100", "0,2"});
    Form1->Hinzu1->Click();
    EXPECT_EQ(RowCells(Grid(), 7, 1, 6), (std::vector<std::string>{"9", "1", "2", "50", "100", "0,2"}));
    EXPECT_TRUE(ui.messageBoxes.empty());
}

TEST_F(PipePageTest, AddRefusesAPastedRowThatIsNoWholeNumber) {
    Form1->Edit1->Text = "5a";  // pasted: atol reads 5
    SetFieldTexts(ValueFields(), Pipe(5));
    const auto before = GridCells(Grid());

    Form1->Hinzu1->Click();

    ASSERT_EQ(ui.exceptions.size(), 1u);
    EXPECT_EQ(std::string(ui.exceptions[0]), "'5a' ist kein gültiger Integerwert");
    EXPECT_EQ(GridCells(Grid()), before);
}

TEST_F(PipePageTest, DeleteMovesLaterRowsUpAndShowsTheNextPipe) {
    StorePipes(1, 7);
    StorePipe(300, Pipe(300));
    TypeInto(Form1->Edit1, "5");
    ui.messageBoxAnswers.push_back(IDYES);

    Form1->Entfern1->Click();

    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    ExpectMessage(ui.messageBoxes[0], "Datensatz wirklich löschen?", "Zeile entfernen", QuestionBox);
    EXPECT_EQ(RowCells(Grid(), 4, 1, 6), Pipe(4));
    EXPECT_EQ(RowCells(Grid(), 5, 1, 6), Pipe(6));
    EXPECT_EQ(RowCells(Grid(), 6, 1, 6), Pipe(7));
    EXPECT_EQ(RowCells(Grid(), 7, 1, 6), Blanks);
    EXPECT_EQ(RowCells(Grid(), 299, 1, 6), Pipe(300));
    EXPECT_EQ(RowCells(Grid(), 300, 1, 6), Empties);
    EXPECT_EQ(Grid()->GetCell(0, 5), "5");
    EXPECT_EQ(Grid()->GetCell(0, 300), "300");
    EXPECT_EQ(Grid()->GetCell(1, 0), "Strangnr.");
    EXPECT_EQ(FieldTexts(ValueFields()), Pipe(6));
    EXPECT_EQ(Form1->Edit1->Text.str(), "5");

    // A second press deletes the pipe now shown.
    ui.messageBoxAnswers.push_back(IDYES);
    Form1->Entfern1->Click();
    EXPECT_EQ(RowCells(Grid(), 5, 1, 6), Pipe(7));
    EXPECT_EQ(FieldTexts(ValueFields()), Pipe(7));
}

TEST_F(PipePageTest, DeleteAtAndBeyondTheLastRowLeavesEmptyTexts) {
    StorePipes(298, 300);
    TypeInto(Form1->Edit1, "300");
    ui.messageBoxAnswers.push_back(IDYES);
    Form1->Entfern1->Click();
    EXPECT_EQ(RowCells(Grid(), 299, 1, 6), Pipe(299));
    EXPECT_EQ(RowCells(Grid(), 300, 1, 6), Empties);
    EXPECT_EQ(FieldTexts(ValueFields()), Empties);

    const auto before = GridCells(Grid());
    SetFieldTexts(ValueFields(), Pipe(1));
    TypeInto(Form1->Edit1, "400");
    ui.messageBoxAnswers.push_back(IDYES);
    Form1->Entfern1->Click();
    EXPECT_EQ(GridCells(Grid()), before);
    EXPECT_EQ(FieldTexts(ValueFields()), Empties);
    EXPECT_TRUE(ui.exceptions.empty());
}

TEST_F(PipePageTest, DeleteAnsweredOtherThanYesChangesNothing) {
    StorePipes(1, 3);
    TypeInto(Form1->Edit1, "2");
    SetFieldTexts(ValueFields(), Pipe(9));
    const auto before = GridCells(Grid());
    for (int answer : {IDNO, IDCANCEL}) {
        ui.messageBoxAnswers.push_back(answer);
        Form1->Entfern1->Click();
    }
    EXPECT_EQ(ui.messageBoxes.size(), 2u);
    EXPECT_EQ(GridCells(Grid()), before);
    EXPECT_EQ(FieldTexts(ValueFields()), Pipe(9));
}

TEST_F(PipePageTest, DeleteAfterAFailedSearchRaisesTheConversionError) {
    StorePipes(1, 3);
    AnswerSearch(ui, "99");
    ui.messageBoxAnswers.push_back(IDOK);
    Form1->Suche1->Click();
    ASSERT_EQ(Form1->Edit1->Text.str(), " ");
    const auto before = GridCells(Grid());

    ui.messageBoxAnswers.push_back(IDYES);
    Form1->Entfern1->Click();

    ASSERT_EQ(ui.exceptions.size(), 1u);
    EXPECT_EQ(std::string(ui.exceptions[0]), "' ' ist kein gültiger Integerwert");
    EXPECT_EQ(GridCells(Grid()), before);
    EXPECT_EQ(FieldTexts(AllFields()), std::vector<std::string>(7, " "));
}

TEST_F(PipePageTest, DeleteRefusesRowsOutsideTheData) {
    StorePipes(1, 3);
    SetFieldTexts(ValueFields(), Pipe(9));
    const auto before = GridCells(Grid());

    // Row 0 holds the titles: nothing moves, the row message follows the
    // question.
    TypeInto(Form1->Edit1, "0");
    ui.messageBoxAnswers = {IDYES, IDOK};
    Form1->Entfern1->Click();
    ASSERT_EQ(ui.messageBoxes.size(), 2u);
    ExpectMessage(ui.messageBoxes[1], RowMessage, "Eingabefehler", StopBox);

    // A negative row (only by pasting) is refused by the cell store.
    Form1->Edit1->Text = "-1";
    ui.messageBoxAnswers.push_back(IDYES);
    Form1->Entfern1->Click();
    EXPECT_EQ(ui.exceptions.size(), 1u);

    EXPECT_EQ(GridCells(Grid()), before);
    EXPECT_EQ(FieldTexts(ValueFields()), Pipe(9));
}

TEST_F(PipePageTest, SearchLoadsTheFirstRowWhoseNumberIsTheKeyExactly) {
    StorePipe(3, {"07", "1", "2", "3", "4", "5"});
    StorePipe(4, {"12", "a", "b", "c", "d", "e"});
    StorePipe(6, {"7", "f", "g", "h", "i", "j"});
    StorePipe(8, {"-3", "k", "l", "m", "n", "o"});
    StorePipe(9, {"12", "p", "q", "r", "s", "t"});
    struct Case {
        const char* key;
        std::vector<std::string> fields;  // Edit1 to Edit7
    };
    const Case cases[] = {
        {"7", {"6", "7", "f", "g", "h", "i", "j"}},
        {"12", {"4", "12", "a", "b", "c", "d", "e"}},
        {"-3", {"8", "-3", "k", "l", "m", "n", "o"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        AnswerSearch(ui, c.key);
        Form1->Suche1->Click();
        EXPECT_EQ(FieldTexts(AllFields()), c.fields);
        EXPECT_EQ(SearchFound, 1);
    }
    EXPECT_TRUE(ui.messageBoxes.empty());
}

TEST_F(PipePageTest, SearchWithoutMatchReportsAndBlanksTheFields) {
    StorePipe(2, {"0", "1", "2", "3", "4", "5"});
    StorePipe(3, {"abc", "1", "2", "3", "4", "5"});
    const auto before = GridCells(Grid());
    for (const char* key : {"0", "", "abc", "8", " 7"}) {
        SCOPED_TRACE(std::string("key '") + key + "'");
        ui.messageBoxes.clear();
        SetFieldTexts(AllFields(), {"2", "0", "1", "2", "3", "4", "5"});
        SearchFound = 1;  // left over from anything before: the search clears it
        AnswerSearch(ui, key);
        ui.messageBoxAnswers.push_back(IDOK);

        Form1->Suche1->Click();

        ASSERT_EQ(ui.messageBoxes.size(), 1u);
        ExpectMessage(ui.messageBoxes[0], "Kein Strang mit dieser Nummer vorhanden", "Suche", StopBox);
        EXPECT_EQ(FieldTexts(AllFields()), std::vector<std::string>(7, " "));
        EXPECT_EQ(GridCells(Grid()), before);
    }
}

TEST_F(PipePageTest, SearchCancelledOrClosedChangesNoField) {
    StorePipe(1, Pipe(1));
    SetFieldTexts(AllFields(), {"3", "9", "8", "7", "6", "5", "4"});
    CancelSearch(ui);
    Form1->Suche1->Click();
    CloseSearchBox(ui);
    Form1->Suche1->Click();
    EXPECT_EQ(FieldTexts(AllFields()), (std::vector<std::string>{"3", "9", "8", "7", "6", "5", "4"}));
    EXPECT_TRUE(ui.messageBoxes.empty());
}

TEST_F(PipePageTest, WeiterShowsThePumpPage) {
    Form1->PageControl1->ActivePage = Form1->TabSheet1;
    Form1->Weiter1->Click();
    EXPECT_EQ(Form1->PageControl1->ActivePage.Get(), Form1->TabSheet2);
    EXPECT_TRUE(ui.messageBoxes.empty());
}

TEST_F(PipePageTest, AbbrechenLeavesInputModeOnlyOnYesAndKeepsTheData) {
    for (int answer : {IDNO, IDCANCEL, IDYES}) {
        SCOPED_TRACE(answer);
        ui.messageBoxes.clear();
        Form1->PageControl1->Visible = true;
        for (TToolButton* b : {Form1->ToolButton1, Form1->ToolButton2, Form1->ToolButton3, Form1->ToolButton4})
            b->Enabled = false;
        StorePipe(1, Pipe(1));
        SetFieldTexts(AllFields(), {"1", "2", "3", "4", "5", "6", "7"});
        ui.messageBoxAnswers.push_back(answer);

        Form1->Abbrechen1->Click();

        ASSERT_EQ(ui.messageBoxes.size(), 1u);
        ExpectMessage(ui.messageBoxes[0], "Wirklich abrechen?? Keine Speicherung der neuen Eingaben!", "Abbrechen",
                      QuestionBox);
        const bool left = answer == IDYES;
        EXPECT_EQ(Form1->PageControl1->Visible.Get(), !left);
        for (TToolButton* b : {Form1->ToolButton1, Form1->ToolButton2, Form1->ToolButton3, Form1->ToolButton4})
            EXPECT_EQ(b->Enabled.Get(), left);
        EXPECT_EQ(RowCells(Grid(), 1, 1, 6), Pipe(1));
        EXPECT_EQ(FieldTexts(AllFields()), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
    }
}

}  // namespace
