// What only the node page does; the commands it shares with the pipe page
// are tested in row_page_test.cpp.
#include "page_test_support.h"

namespace {

class NodePageTest : public FrontEndTest {
protected:
    std::vector<TEdit*> AllFields() const {
        return {Form1->Zeil3, Form1->Knotnum, Form1->Druck, Form1->Zugabe, Form1->Entnahme, Form1->hgeo};
    }
    TStringGrid* Grid() const { return Form1->StringGrid3; }

    void StoreNode(int row, std::vector<std::string> cells) {
        for (int c = 1; c <= 5; ++c) Grid()->Cells[c][row] = AnsiString(cells[c - 1]);
    }
};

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
    // Every row numbered, so no blank cell is left to match " ".
    for (int r = 1; r <= 200; ++r) {
        const std::string n = std::to_string(r);
        StoreNode(r, {n, n + ",1", n + ",2", n + ",3", n + ",4"});
    }
    const auto before = GridCells(Grid());
    for (const char* key : {"", "8 ", "0"}) {
        SCOPED_TRACE(std::string("key '") + key + "'");
        SetFieldTexts(AllFields(), {"2", "2", "1", "2", "3", "4"});
        ExpectSearchMiss(ui, Form1->Suche3, AllFields(), key, "Kein Knoten mit dieser Nummer vorhanden");
        EXPECT_EQ(GridCells(Grid()), before);
    }
}

}  // namespace
