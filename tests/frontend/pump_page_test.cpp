// The pump page's commands, driven through its buttons.
#include "page_test_support.h"

#include "pump_chart.h"

namespace {

// The pump ordinal's limits as the add refusals word them. In the cases below, ordinals 35 to 222
// get the shown-block message, and 223 and above or negative ones get the row message.
const char* const RowMessage = "Die Anzahl der Pumpen soll unter 667 liegen";
const char* const ShownBlockMessage = "Die Anzahl der Pumpen soll zwischen 1 und 34 liegen";
const char* const TooFewPoints = "Es sollten mindestens drei Stützwerte eingegeben werden";

// A pump as its 19 value fields hold it: number row, heads, flows.
using Pump = std::vector<std::string>;
// Indices into a Pump: 0 to 2 are the number row, 3 to 10 the heads h1 to h8, and 11 to 18 the
// flows Q1 to Q8. So H3 is 5, Q3 is 13 and Q8 is 18.
enum PumpField { Edit9 = 0, Edit10 = 1, Edit11 = 2, H1 = 3, H3 = 5, Q3 = 13, Q8 = 18 };

// A pump whose every text names its ordinal, so moved blocks can be told
// apart.
Pump PumpNumbered(int n) {
    // PumpNumbered(3), for example, gives "3", "31", "32", heads "3,1" to "3,8" and flows "3,10"
    // to "3,80".
    const std::string s = std::to_string(n);
    Pump pump = {s, s + "1", s + "2"};
    for (int k = 1; k <= 8; ++k) pump.push_back(s + "," + std::to_string(k));       // heads
    for (int k = 1; k <= 8; ++k) pump.push_back(s + "," + std::to_string(k) + "0");  // flows
    return pump;
}

class PumpPageTest : public FrontEndTest {
protected:
    std::vector<TEdit*> ValueFields() const {
        // The order number row, heads, flows matches the Pump layout: 19 fields.
        std::vector<TEdit*> fields = FieldsOf(Form1, PumpGrid::NumberRowFields);
        for (TEdit* field : FieldsOf(Form1, PumpGrid::HeadFields)) fields.push_back(field);
        for (TEdit* field : FieldsOf(Form1, PumpGrid::FlowFields)) fields.push_back(field);
        return fields;
    }
    std::vector<TEdit*> AllFields() const {
        auto fields = ValueFields();
        // Edit8, the ordinal, goes in front, giving 20 fields.
        fields.insert(fields.begin(), Form1->Edit8);
        return fields;
    }
    TStringGrid* Grid() const { return Form1->StringGrid2; }

    // The block of ordinal n as a pump; the cells in columns 4 to 8 of its
    // number row are left out.
    Pump Block(int n) const {
        // Reads the block's three rows through the PumpGrid row helpers, in the same order as
        // ValueFields.
        Pump pump = RowCells(Grid(), PumpGrid::NumberRow(n), 1, 3);
        for (const auto& cell : RowCells(Grid(), PumpGrid::HeadRow(n), 1, 8)) pump.push_back(cell);
        for (const auto& cell : RowCells(Grid(), PumpGrid::FlowRow(n), 1, 8)) pump.push_back(cell);
        return pump;
    }
    void StoreBlock(int n, const Pump& pump) {
        // The inverse of Block. pump[2 + c] for c = 1 is index 3, h1, and pump[10 + c] for c = 1
        // is index 11, Q1.
        for (int c = 1; c <= 3; ++c) Grid()->Cells[c][PumpGrid::NumberRow(n)] = AnsiString(pump[c - 1]);
        for (int c = 1; c <= 8; ++c) Grid()->Cells[c][PumpGrid::HeadRow(n)] = AnsiString(pump[2 + c]);
        for (int c = 1; c <= 8; ++c) Grid()->Cells[c][PumpGrid::FlowRow(n)] = AnsiString(pump[10 + c]);
    }
    void StoreBlocks(int first, int last) {
        for (int n = first; n <= last; ++n) StoreBlock(n, PumpNumbered(n));
    }
};

// BlankPump is a block as the reset leaves it. EmptyPump is cells that were never written or were
// cleared when the last block was deleted.
const Pump BlankPump(19, " ");
const Pump EmptyPump(19, "");

TEST_F(PumpPageTest, AddTestsFieldsAndAcceptsOnlyTheShownBlocks) {
    struct Case {
        const char* ordinal;
        int field;  // index into ValueFields() of a field given another text, or -1
        const char* text;
        const char* message;  // nullptr: the block is written
    };
    const Case cases[] = {
        {"", -1, nullptr, "Ungültiger Eingabewert"},
        {"0", -1, nullptr, "Ungültiger Eingabewert"},
        {"2", Edit9, "0", "Ungültiger Eingabewert"},
        {"2", Edit10, "0", "Ungültiger Eingabewert"},
        {"2", Edit11, "", "Ungültiger Eingabewert"},
        {"2", Q3, "", "Ungültiger Eingabewert"},
        {"2", H3, "", "Ungültiger Eingabewert"},
        {"1", -1, nullptr, nullptr},
        {"34", -1, nullptr, nullptr},
        // The first three points need a text only: the blank passes.
        {"2", H1, " ", nullptr},
        {"2", Q8, "", nullptr},
        // Blocks beyond the table's 34 would never reach the network file;
        // the refusal names the blocks there are.
        {"35", -1, nullptr, ShownBlockMessage},
        {"222", -1, nullptr, ShownBlockMessage},
        {"223", -1, nullptr, RowMessage},
        {"-3", -1, nullptr, RowMessage},  // pasted
        {"2147483647", -1, nullptr, RowMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("ordinal '") + c.ordinal + "', field " + std::to_string(c.field));
        ResetInputGrids(Form1);
        ui.messageBoxes.clear();
        Form1->Edit8->Text = c.ordinal;
        Pump values = PumpNumbered(7);
        // A field index of -1 keeps PumpNumbered(7) as it is.
        if (c.field >= 0) values[c.field] = c.text;
        SetFieldTexts(ValueFields(), values);
        const auto before = GridCells(Grid(), 700);
        // Each stop box needs a queued answer to close it.
        if (c.message) ui.messageBoxAnswers.push_back(IDOK);

        Form1->Hinzu2->Click();

        if (c.message) {
            ASSERT_EQ(ui.messageBoxes.size(), 1u);
            ExpectMessage(ui.messageBoxes[0], c.message, "Eingabefehler", StopBox);
            EXPECT_EQ(GridCells(Grid(), 700), before);
        } else {
            EXPECT_TRUE(ui.messageBoxes.empty());
            // Only accepted cases get here, and their ordinals are whole numbers.
            const int n = std::stoi(c.ordinal);
            EXPECT_EQ(Block(n), values);
            // Only the block's value cells change.
            auto expected = before;
            for (int col = 1; col <= 3; ++col)
                expected[GridIndex(Grid(), col, PumpGrid::NumberRow(n), 700)] = values[col - 1];
            for (int col = 1; col <= 8; ++col) {
                expected[GridIndex(Grid(), col, PumpGrid::HeadRow(n), 700)] = values[2 + col];
                expected[GridIndex(Grid(), col, PumpGrid::FlowRow(n), 700)] = values[10 + col];
            }
            EXPECT_EQ(GridCells(Grid(), 700), expected);
        }
        // The fields keep their texts whether the block was written or refused.
        EXPECT_EQ(FieldTexts(ValueFields()), values);
    }
    EXPECT_TRUE(ui.exceptions.empty());
}

TEST_F(PumpPageTest, AddOverwritesAnOccupiedBlockAndRefusesAPastedOrdinalThatIsNoNumber) {
    StoreBlock(3, PumpNumbered(3));
    TypeInto(Form1->Edit8, "3");
    SetFieldTexts(ValueFields(), PumpNumbered(8));
    Form1->Hinzu2->Click();
    EXPECT_EQ(Block(3), PumpNumbered(8));

    const auto before = GridCells(Grid());
    // Pasted text skips the field's key filter.
    Form1->Edit8->Text = "4a";  // pasted: atol reads 4
    Form1->Hinzu2->Click();
    ASSERT_EQ(ui.exceptions.size(), 1u);
    EXPECT_EQ(std::string(ui.exceptions[0]), "'4a' ist kein gültiger Integerwert");
    EXPECT_EQ(GridCells(Grid()), before);
    EXPECT_TRUE(ui.messageBoxes.empty());
}

TEST_F(PumpPageTest, DeleteMovesLaterBlocksUpAndShowsTheNextPump) {
    // Blocks 1 to 5 and block 34 are filled, so the move to the table's end can be checked too.
    StoreBlocks(1, 5);
    StoreBlock(34, PumpNumbered(34));
    TypeInto(Form1->Edit8, "3");
    ui.messageBoxAnswers.push_back(IDYES);

    Form1->Entfern2->Click();

    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    ExpectMessage(ui.messageBoxes[0], "Datensatz wirklich löschen?", "Zeile entfernen", QuestionBox);
    EXPECT_EQ(Block(2), PumpNumbered(2));
    // Deleting block 3 moves 4 up to 3 and 5 up to 4. Block 5 takes block 6's blanks, block 33
    // takes block 34, and block 34 is left as "".
    EXPECT_EQ(Block(3), PumpNumbered(4));
    EXPECT_EQ(Block(4), PumpNumbered(5));
    EXPECT_EQ(Block(5), BlankPump);
    EXPECT_EQ(Block(33), PumpNumbered(34));
    EXPECT_EQ(Block(34), EmptyPump);
    // Labels stay; the moved number rows lose their unused blanks.
    EXPECT_EQ(RowCells(Grid(), 7, 0, 0), std::vector<std::string>{"3"});
    EXPECT_EQ(RowCells(Grid(), 8, 0, 0), std::vector<std::string>{"h   [m]"});
    // Row 4 is block 2's number row, which did not move. Row 7 is block 3's, now refilled from the
    // block below.
    EXPECT_EQ(RowCells(Grid(), 4, 4, 8), std::vector<std::string>(5, " "));
    EXPECT_EQ(RowCells(Grid(), 7, 4, 8), std::vector<std::string>(5, ""));
    // The fields show the block now at ordinal 3, the former pump 4, and the ordinal stays 3.
    EXPECT_EQ(FieldTexts(ValueFields()), PumpNumbered(4));
    EXPECT_EQ(Form1->Edit8->Text.str(), "3");
}

TEST_F(PumpPageTest, DeleteAtAndBeyondTheLastBlock) {
    StoreBlocks(33, 34);
    // Deleting block 34 has nothing to move up. The block is cleared to "", and the fields load
    // its empty cells.
    TypeInto(Form1->Edit8, "34");
    ui.messageBoxAnswers.push_back(IDYES);
    Form1->Entfern2->Click();
    EXPECT_EQ(Block(33), PumpNumbered(33));
    EXPECT_EQ(Block(34), EmptyPump);
    EXPECT_EQ(FieldTexts(ValueFields()), EmptyPump);
    EXPECT_EQ(Form1->Edit8->Text.str(), "34");

    // Beyond the table nothing moves and the fields take the empty rows
    // there, whatever the size of the ordinal.
    const auto before = GridCells(Grid());
    // 2000000000 still fits an int. Both ordinals lie past block 34.
    for (const char* ordinal : {"40", "2000000000"}) {
        SCOPED_TRACE(ordinal);
        SetFieldTexts(AllFields(), Pump(20, "x"));
        Form1->Edit8->Text = ordinal;
        ui.messageBoxAnswers.push_back(IDYES);
        Form1->Entfern2->Click();
        EXPECT_EQ(GridCells(Grid()), before);
        EXPECT_EQ(FieldTexts(AllFields()), Pump(20, ""));
    }
    EXPECT_TRUE(ui.exceptions.empty());
}

TEST_F(PumpPageTest, DeleteRefusesOrdinalsItCannotUse) {
    StoreBlocks(1, 3);
    const auto before = GridCells(Grid());
    struct Case {
        const char* ordinal;
        const char* exception;  // nullptr: the cell store's list-index error
    };
    // "" and " " fail the integer conversion. "0" and negative ordinals fail in the cell store,
    // whose message is not checked.
    const Case cases[] = {
        {"", "'' ist kein gültiger Integerwert"},
        {" ", "' ' ist kein gültiger Integerwert"},  // after a failed search
        {"0", nullptr},
        {"-2000000000", nullptr},  // pasted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("ordinal '") + c.ordinal + "'");
        ui.exceptions.clear();
        Form1->Edit8->Text = c.ordinal;
        SetFieldTexts(ValueFields(), PumpNumbered(9));
        ui.messageBoxAnswers.push_back(IDYES);

        Form1->Entfern2->Click();

        ASSERT_EQ(ui.exceptions.size(), 1u);
        if (c.exception) {
            EXPECT_EQ(std::string(ui.exceptions[0]), c.exception);
        }
        EXPECT_EQ(GridCells(Grid()), before);
        EXPECT_EQ(FieldTexts(ValueFields()), PumpNumbered(9));
        EXPECT_EQ(Form1->Edit8->Text.str(), c.ordinal);
    }
    // Answering No or Cancel to the confirmation leaves the grid as it was.
    for (int answer : {IDNO, IDCANCEL}) {
        Form1->Edit8->Text = "2";
        ui.messageBoxAnswers.push_back(answer);
        Form1->Entfern2->Click();
        EXPECT_EQ(GridCells(Grid()), before);
    }
}

TEST_F(PumpPageTest, SearchLoadsTheFirstBlockWhoseNumberIsTheKeyExactly) {
    StoreBlock(2, PumpNumbered(2));
    Pump seven = PumpNumbered(3);
    // Block 3's "07" must not match key "7". Block 5 is the first exact match, ahead of block 6,
    // which also holds "7".
    seven[0] = "07";
    StoreBlock(3, seven);
    seven[0] = "7";
    StoreBlock(5, seven);
    Pump other = PumpNumbered(6);
    other[0] = "7";
    StoreBlock(6, other);

    AnswerSearch(ui, "7");
    Form1->Suche2->Click();

    EXPECT_EQ(FieldTexts(ValueFields()), seven);
    EXPECT_EQ(Form1->Edit8->Text.str(), "5");
    EXPECT_TRUE(ui.messageBoxes.empty());
}

TEST_F(PumpPageTest, SearchWithoutMatchReportsAndBlanksAllTwentyFields) {
    Pump zero = PumpNumbered(1);
    zero[0] = "0";
    StoreBlock(1, zero);
    Pump negative = PumpNumbered(2);
    negative[0] = "-1";
    StoreBlock(2, negative);
    const auto before = GridCells(Grid());
    // "0" and "-1" miss although blocks 1 and 2 store exactly those numbers.
    for (const char* key : {"0", "-1", "abc", "", "8"}) {
        SCOPED_TRACE(std::string("key '") + key + "'");
        SetFieldTexts(AllFields(), Pump(20, "5"));
        ExpectSearchMiss(ui, Form1->Suche2, AllFields(), key, "Keine Pumpe mit dieser Nummer vorhanden");
        EXPECT_EQ(GridCells(Grid()), before);
    }
}

TEST_F(PumpPageTest, SearchCancelledOrClosedChangesNoField) {
    StoreBlock(1, PumpNumbered(1));
    SetFieldTexts(AllFields(), Pump(20, "4"));
    // Both a cancelled prompt and a closed one must leave all 20 fields as they were.
    CancelSearch(ui);
    Form1->Suche2->Click();
    CloseSearchBox(ui);
    Form1->Suche2->Click();
    EXPECT_EQ(FieldTexts(AllFields()), Pump(20, "4"));
    EXPECT_TRUE(ui.messageBoxes.empty());
}

TEST_F(PumpPageTest, KennlinieRefusesEachNoValueTextAmongTheFirstThreePoints) {
    const std::vector<TEdit*> firstPoints = {Form1->Q1, Form1->Q2, Form1->Q3, Form1->h1, Form1->h2, Form1->h3};
    // Iterating by reference lets the trace work out the field's index by pointer arithmetic.
    for (TEdit* const& field : firstPoints) {
        for (const char* text : {" ", "---", ""}) {
            SCOPED_TRACE("field " + std::to_string(&field - firstPoints.data()) + " '" + text + "'");
            ui.messageBoxes.clear();
            SetFieldTexts(firstPoints, {"10", "20", "30", "50", "40", "25"});
            // Each pass empties one of the first three points with one of the three no-value
            // texts.
            field->Text = text;
            ui.messageBoxAnswers.push_back(IDOK);

            Form1->Button1->Click();

            ASSERT_EQ(ui.messageBoxes.size(), 1u);
            ExpectMessage(ui.messageBoxes[0], TooFewPoints, "Fehler", StopBox);
        }
    }
    // No chart window opens after any of the refusals.
    EXPECT_TRUE(ui.modalForms.empty());
}

TEST_F(PumpPageTest, KennlinieOpensANewChartWindowAndDeletesItAfterwards) {
    SetFieldTexts({Form1->Q1, Form1->Q2, Form1->Q3, Form1->h1, Form1->h2, Form1->h3},
                  {"10", "20", "30", "50", "40", "25"});
    // "---" in later points doesn't stop the chart from opening.
    for (TEdit* field : {Form1->Q4, Form1->h4, Form1->Q8, Form1->h8}) field->Text = "---";
    TForm* shown = nullptr;
    ui.modalScripts.push_back([&shown](TForm& form) {
        shown = &form;
        EXPECT_NE(dynamic_cast<TForm4*>(&form), nullptr);
        EXPECT_EQ(Form4, &form);  // the chart reaches itself through Form4
        return mrCancel;
    });

    Form1->Button1->Click();

    EXPECT_EQ(ui.modalForms.size(), 1u);
    EXPECT_TRUE(ui.messageBoxes.empty());
    ASSERT_NE(shown, nullptr);
    // The modal chart is not left among the forms owned by Application.
    EXPECT_FALSE(OwnedByApplication(shown));
}

TEST_F(PumpPageTest, WeiterShowsTheNodePageAndKeepsTypedFields) {
    Form1->PageControl1->ActivePage = Form1->TabSheet2;
    SetFieldTexts(AllFields(), Pump(20, "3"));
    Form1->Weiter2->Click();
    EXPECT_EQ(Form1->PageControl1->ActivePage.Get(), Form1->TabSheet3);
    EXPECT_EQ(FieldTexts(AllFields()), Pump(20, "3"));
    // Weiter2 stores nothing: block 1 keeps its reset blanks.
    EXPECT_EQ(Block(1), BlankPump);
}

TEST_F(PumpPageTest, AbbrechenLeavesInputModeOnlyOnYesAndKeepsTheData) {
    for (int answer : {IDNO, IDCANCEL, IDYES}) {
        SCOPED_TRACE(answer);
        // Each pass re-enters input mode, because a Yes leaves it.
        EnterInputMode(ui, Form1);
        StoreBlock(1, PumpNumbered(1));
        SetFieldTexts(AllFields(), Pump(20, "6"));
        ui.messageBoxAnswers.push_back(answer);

        Form1->Abbrechen2->Click();

        ASSERT_EQ(ui.messageBoxes.size(), 1u);
        ExpectMessage(ui.messageBoxes[0], "Wirklich abrechen?? Keine Speicherung der neuen Eingaben!", "Abbrechen",
                      QuestionBox);
        // Only IDYES leaves input mode. The grid block and the fields are kept whatever the
        // answer.
        ExpectInputModeLeft(Form1, answer == IDYES);
        EXPECT_EQ(Block(1), PumpNumbered(1));
        EXPECT_EQ(FieldTexts(AllFields()), Pump(20, "6"));
    }
}

}  // namespace
