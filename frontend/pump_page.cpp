// The pump page: one pump a block of three rows of StringGrid2, block n
// named by Edit8 (the layout is in input_grids.h).
#include "input_grids.h"
#include "main_window.h"
#include "page_support.h"
#include "pump_chart.h"
#include "search_dialog.h"

namespace {

const char* const PumpRowMessage = "Die Anzahl der Pumpen soll unter 667 liegen";
// Ordinals up to 222 give rows below 667; every larger one is refused with
// the message above.
constexpr int kLastPumpOrdinalBelow667 = 222;

// The support points the chart needs at least, and the add requires.
constexpr int RequiredSupportPoints = 3;

// Only the blocks the table shows reach the network file, so a pump is
// stored in one of them or not at all.
bool IsShownPumpBlock(int ordinal, const TStringGrid* grid) {
    return ordinal >= 1 && ordinal <= PumpGrid::ShownBlocks(grid);
}

// Shows the head and the flow row of the block whose number row is given.
void ShowSupportPoints(TForm1* form, int numberRow) {
    ShowRowInFields(form->StringGrid2, numberRow + 1, FieldsOf(form, PumpGrid::HeadFields));
    ShowRowInFields(form->StringGrid2, numberRow + 2, FieldsOf(form, PumpGrid::FlowFields));
}

}  // namespace

void TForm1::Hinzu2Click(TObject*) {
    // Number, both nodes and the first three support points are required;
    // points 4 to 8 are optional.
    bool valid = !Edit8->Text.IsEmpty() && AtoL(Edit8->Text) != 0;
    for (TEdit* field : FieldsOf(this, PumpGrid::NumberRowFields))
        valid = valid && !field->Text.IsEmpty() && AtoL(field->Text) != 0;
    for (int k = 0; k < RequiredSupportPoints; ++k)
        valid = valid && !(this->*PumpGrid::FlowFields[k])->Text.IsEmpty() &&
                !(this->*PumpGrid::HeadFields[k])->Text.IsEmpty();
    if (!valid) {
        ShowInvalidInput();
        return;
    }
    const int ordinal = StrToInt(Edit8->Text);
    if (AtoL(Edit8->Text) < 1 || ordinal > kLastPumpOrdinalBelow667) {
        ShowRowOutOfRange(PumpRowMessage);
        return;
    }
    // Only the shown blocks reach the network file; the refusal of the
    // other ordinals below 223 names the blocks there are.
    if (!IsShownPumpBlock(ordinal, StringGrid2)) {
        ShowRowOutOfRange("Die Anzahl der Pumpen soll zwischen 1 und " + IntToStr(PumpGrid::ShownBlocks(StringGrid2)) +
                          " liegen");
        return;
    }
    CurrentRow = PumpGrid::NumberRow(ordinal);
    StoreFieldsInRow(StringGrid2, CurrentRow, FieldsOf(this, PumpGrid::NumberRowFields));
    StoreFieldsInRow(StringGrid2, CurrentRow + 1, FieldsOf(this, PumpGrid::HeadFields));
    StoreFieldsInRow(StringGrid2, CurrentRow + 2, FieldsOf(this, PumpGrid::FlowFields));
}

void TForm1::Entfern2Click(TObject*) {
    if (!ConfirmDelete()) return;
    const int ordinal = StrToInt(Edit8->Text);
    // Every later block moves up by one; the last shown block takes the rows
    // after the table, which normally read as the empty text. An ordinal
    // below 1 is refused by the cell store before the first cell changes.
    constexpr int next = PumpGrid::RowsPerBlock;  // from a block's row to the same row of the next
    for (CurrentRow = PumpGrid::NumberRow(ordinal); CurrentRow < StringGrid2->RowCount(); CurrentRow += next) {
        for (int c = 1; c <= PumpGrid::NumberRowLastColumn; ++c)
            StringGrid2->Cells[c][CurrentRow] = StringGrid2->Cells[c][CurrentRow + next];
        for (int c = PumpGrid::NumberRowLastColumn + 1; c <= PumpGrid::SupportPoints; ++c)
            StringGrid2->Cells[c][CurrentRow] = "";
        for (ScanIndex = 1; ScanIndex <= PumpGrid::SupportPoints; ++ScanIndex) {
            StringGrid2->Cells[ScanIndex][CurrentRow + 1] = StringGrid2->Cells[ScanIndex][CurrentRow + next + 1];
            StringGrid2->Cells[ScanIndex][CurrentRow + 2] = StringGrid2->Cells[ScanIndex][CurrentRow + next + 2];
        }
    }
    // Show the pump that now holds the ordinal; nothing is renumbered.
    CurrentRow = PumpGrid::NumberRow(ordinal);
    Edit8->Text = StringGrid2->Cells[0][CurrentRow];
    ShowRowInFields(StringGrid2, CurrentRow, FieldsOf(this, PumpGrid::NumberRowFields));
    ShowSupportPoints(this, CurrentRow);
}

void TForm1::Suche2Click(TObject*) {
    if (!RunSearchDialog(PumpSearchPrompt)) return;
    // The key stays in Edit9. It is compared as text, and a key that does
    // not read as a positive number finds nothing.
    for (ScanIndex = 1; ScanIndex < StringGrid2->RowCount(); ++ScanIndex) {
        CurrentRow = PumpGrid::NumberRow(ScanIndex);
        if (StringGrid2->Cells[PumpGrid::Number][CurrentRow] == Edit9->Text && AtoL(Edit9->Text) > 0) {
            Edit8->Text = StringGrid2->Cells[0][CurrentRow];
            Edit10->Text = StringGrid2->Cells[PumpGrid::StartNode][CurrentRow];
            Edit11->Text = StringGrid2->Cells[PumpGrid::EndNode][CurrentRow];
            ShowSupportPoints(this, CurrentRow);
            SearchFound = 1;
            break;
        }
    }
    if (SearchFound == 0) {
        Application->MessageBox("Keine Pumpe mit dieser Nummer vorhanden", "Suche", ErrorBoxFlags);
        Edit8->Text = " ";
        for (TEdit* field : FieldsOf(this, PumpGrid::NumberRowFields)) field->Text = " ";
        for (TEdit* field : FieldsOf(this, PumpGrid::FlowFields)) field->Text = " ";
        for (TEdit* field : FieldsOf(this, PumpGrid::HeadFields)) field->Text = " ";
    }
}

void TForm1::Weiter2Click(TObject*) {
    PageControl1->ActivePage = TabSheet3;
}

void TForm1::Abbrechen2Click(TObject*) {
    CancelInput(this, CancelWithoutSaving);
}

void TForm1::Button1Click(TObject*) {
    // The chart needs a curve through at least three support points; the
    // texts are not checked to be numbers here.
    for (const auto& fields : {PumpGrid::FlowFields, PumpGrid::HeadFields}) {
        for (int k = 0; k < RequiredSupportPoints; ++k) {
            const AnsiString text = (this->*fields[k])->Text;
            if (text == " " || text == "---" || text.IsEmpty()) {
                Application->MessageBox("Es sollten mindestens drei Stützwerte eingegeben werden", "Fehler",
                                        ErrorBoxFlags);
                return;
            }
        }
    }
    ShowModalForOneUse(Form4);
}
