// What only the pipe page does; the commands it shares with the node page
// are tested in row_page_test.cpp.
#include "page_test_support.h"

namespace {

class PipePageTest : public FrontEndTest {
protected:
    // The six value fields of a pipe, in grid column order 1 to 6. Edit1 holds the row number and
    // is left out, so tests can set it apart from the values.
    std::vector<TEdit*> ValueFields() const {
        return {Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5, Form1->Edit6, Form1->Edit7};
    }
    std::vector<TEdit*> AllFields() const {
        return {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5, Form1->Edit6, Form1->Edit7};
    }
    TStringGrid* Grid() const { return Form1->StringGrid1; }

    // A pipe whose every cell names its row.
    static std::vector<std::string> Pipe(int row) {
        // Pipe(5), for example, gives "5", "51", "52", "5,3", "5,4", "5,5". The last three are
        // comma decimals like typed numbers.
        const std::string n = std::to_string(row);
        return {n, n + "1", n + "2", n + ",3", n + ",4", n + ",5"};
    }
    void StorePipe(int row, std::vector<std::string> cells) {
        // Writes cells[0] to cells[5] into columns 1 to 6 of the row and leaves the label column 0
        // untouched.
        for (int c = 1; c <= 6; ++c) Grid()->Cells[c][row] = AnsiString(cells[c - 1]);
    }
};

TEST_F(PipePageTest, AddRefusesAPastedRowThatIsNoWholeNumber) {
    Form1->Edit1->Text = "5a";  // pasted: atol reads 5
    SetFieldTexts(ValueFields(), Pipe(5));
    // The grid snapshot is taken before the click, so the check after it shows that Hinzu1 wrote
    // nothing.
    const auto before = GridCells(Grid());

    Form1->Hinzu1->Click();

    ASSERT_EQ(ui.exceptions.size(), 1u);
    EXPECT_EQ(std::string(ui.exceptions[0]), "'5a' ist kein gültiger Integerwert");
    EXPECT_EQ(GridCells(Grid()), before);
}

TEST_F(PipePageTest, SearchLoadsTheFirstRowWhoseNumberIsTheKeyExactly) {
    // Row 3 holds "07" and rows 4 and 9 both hold "12". Key "7" must skip the "07" and find row 6,
    // and key "12" must stop at row 4, the first of the two.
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
        // Queues the key as the answer to the search prompt that Suche1 opens.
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
    // The test expects "0" and "abc" to miss even though rows 2 and 3 store exactly those texts. "
    // 7", with its leading blank, must miss as well.
    for (const char* key : {"0", "", "abc", "8", " 7"}) {
        SCOPED_TRACE(std::string("key '") + key + "'");
        // The fields are refilled on each pass, so the blanking by each miss can be seen on its
        // own.
        SetFieldTexts(AllFields(), {"2", "0", "1", "2", "3", "4", "5"});
        ExpectSearchMiss(ui, Form1->Suche1, AllFields(), key, "Kein Strang mit dieser Nummer vorhanden");
        EXPECT_EQ(GridCells(Grid()), before);
    }
}

TEST_F(PipePageTest, WeiterShowsThePumpPage) {
    Form1->PageControl1->ActivePage = Form1->TabSheet1;
    Form1->Weiter1->Click();
    EXPECT_EQ(Form1->PageControl1->ActivePage.Get(), Form1->TabSheet2);
    EXPECT_TRUE(ui.messageBoxes.empty());
}

}  // namespace
