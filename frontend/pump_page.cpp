// The pump page: one pump a block of three rows of StringGrid2. Block n
// (named by Edit8) is the number row 3n-2 (pump number, start and end node
// in columns 1 to 3), the head row 3n-1 (h1 to h8) and the flow row 3n
// (Q1 to Q8).
#include "main_window.h"
#include "page_support.h"
#include "pump_chart.h"
#include "search_dialog.h"

#include <climits>

namespace {

const char* const PumpRowMessage = "Die Anzahl der Pumpen soll unter 667 liegen";

// Number row of block n. Ordinals far outside the table would overflow 3n-2;
// they are held at a row that is either negative (refused by the cell store
// like every ordinal below 1) or far beyond anything stored, so they act as
// the ordinal itself would, and the rows up to five below stay addressable.
int PumpNumberRow(int ordinal) {
    const long long row = 3LL * ordinal - 2;
    if (row > INT_MAX - 5) return INT_MAX - 5;
    if (row < INT_MIN) return INT_MIN;
    return static_cast<int>(row);
}

// Only the blocks the table shows reach the network file, so a pump is
// stored in one of them or not at all.
bool IsShownPumpBlock(int ordinal, const TStringGrid* grid) {
    return ordinal >= 1 && 3LL * ordinal < grid->RowCount();
}

}  // namespace

void TForm1::Hinzu2Click(TObject*) {
    // Number, both nodes and the first three support points are required;
    // points 4 to 8 are optional.
    if (Edit8->Text.IsEmpty() || AtoL(Edit8->Text) == 0 || Edit9->Text.IsEmpty() || AtoL(Edit9->Text) == 0 ||
        Edit10->Text.IsEmpty() || AtoL(Edit10->Text) == 0 || Edit11->Text.IsEmpty() || AtoL(Edit11->Text) == 0 ||
        Q1->Text.IsEmpty() || h1->Text.IsEmpty() || Q2->Text.IsEmpty() || h2->Text.IsEmpty() || Q3->Text.IsEmpty() ||
        h3->Text.IsEmpty()) {
        ShowInvalidInput();
        return;
    }
    const int ordinal = StrToInt(Edit8->Text);
    if (AtoL(Edit8->Text) < 1 || !IsShownPumpBlock(ordinal, StringGrid2)) {
        ShowRowOutOfRange(PumpRowMessage);
        return;
    }
    CurrentRow = PumpNumberRow(ordinal);
    StringGrid2->Cells[1][CurrentRow] = Edit9->Text;
    StringGrid2->Cells[2][CurrentRow] = Edit10->Text;
    StringGrid2->Cells[3][CurrentRow] = Edit11->Text;
    TEdit* const heads[] = {h1, h2, h3, h4, h5, h6, h7, h8};
    TEdit* const flows[] = {Q1, Q2, Q3, Q4, Q5, Q6, Q7, Q8};
    for (int k = 1; k <= 8; ++k) StringGrid2->Cells[k][CurrentRow + 1] = heads[k - 1]->Text;
    for (int k = 1; k <= 8; ++k) StringGrid2->Cells[k][CurrentRow + 2] = flows[k - 1]->Text;
}

void TForm1::Entfern2Click(TObject*) {
    if (!ConfirmDelete()) return;
    const int ordinal = StrToInt(Edit8->Text);
    // Every later block moves up by one; the last shown block takes the rows
    // after the table, which normally read as the empty text. An ordinal
    // below 1 is refused by the cell store before the first cell changes.
    for (CurrentRow = PumpNumberRow(ordinal); CurrentRow < StringGrid2->RowCount(); CurrentRow += 3) {
        StringGrid2->Cells[1][CurrentRow] = StringGrid2->Cells[1][CurrentRow + 3];
        StringGrid2->Cells[2][CurrentRow] = StringGrid2->Cells[2][CurrentRow + 3];
        StringGrid2->Cells[3][CurrentRow] = StringGrid2->Cells[3][CurrentRow + 3];
        for (int c = 4; c <= 8; ++c) StringGrid2->Cells[c][CurrentRow] = "";
        for (ScanIndex = 1; ScanIndex <= 8; ++ScanIndex) {
            StringGrid2->Cells[ScanIndex][CurrentRow + 1] = StringGrid2->Cells[ScanIndex][CurrentRow + 4];
            StringGrid2->Cells[ScanIndex][CurrentRow + 2] = StringGrid2->Cells[ScanIndex][CurrentRow + 5];
        }
    }
    // Show the pump that now holds the ordinal; nothing is renumbered.
    CurrentRow = PumpNumberRow(ordinal);
    Edit8->Text = StringGrid2->Cells[0][CurrentRow];
    ShowRowInFields(StringGrid2, CurrentRow, {Edit9, Edit10, Edit11});
    ShowRowInFields(StringGrid2, CurrentRow + 1, {h1, h2, h3, h4, h5, h6, h7, h8});
    ShowRowInFields(StringGrid2, CurrentRow + 2, {Q1, Q2, Q3, Q4, Q5, Q6, Q7, Q8});
}

void TForm1::Suche2Click(TObject*) {
    if (!RunSearchDialog(PumpSearchPrompt)) return;
    // The key stays in Edit9. It is compared as text, and a key that does
    // not read as a positive number finds nothing.
    for (ScanIndex = 1; ScanIndex < StringGrid2->RowCount(); ++ScanIndex) {
        CurrentRow = 3 * ScanIndex - 2;
        if (StringGrid2->Cells[1][CurrentRow] == Edit9->Text && AtoL(Edit9->Text) > 0) {
            Edit8->Text = StringGrid2->Cells[0][CurrentRow];
            Edit10->Text = StringGrid2->Cells[2][CurrentRow];
            Edit11->Text = StringGrid2->Cells[3][CurrentRow];
            ShowRowInFields(StringGrid2, CurrentRow + 1, {h1, h2, h3, h4, h5, h6, h7, h8});
            ShowRowInFields(StringGrid2, CurrentRow + 2, {Q1, Q2, Q3, Q4, Q5, Q6, Q7, Q8});
            SearchFound = 1;
            break;
        }
    }
    if (SearchFound == 0) {
        Application->MessageBox("Keine Pumpe mit dieser Nummer vorhanden", "Suche", ErrorBoxFlags);
        for (TEdit* field : {Edit8, Edit9, Edit10, Edit11, Q1, Q2, Q3, Q4, Q5, Q6, Q7, Q8, h1, h2, h3, h4, h5, h6, h7, h8})
            field->Text = " ";
    }
}

void TForm1::Weiter2Click(TObject*) {
    PageControl1->ActivePage = TabSheet3;
}

void TForm1::Abbrechen2Click(TObject*) {
    if (!ConfirmCancel("Wirklich abrechen?? Keine Speicherung der neuen Eingaben!", "Abbrechen")) return;
    LeaveInputMode(this);
}

void TForm1::Button1Click(TObject*) {
    // The chart needs a curve through at least three support points; the
    // texts are not checked to be numbers here.
    for (TEdit* field : {Q1, Q2, Q3, h1, h2, h3}) {
        const AnsiString text = field->Text;
        if (text == " " || text == "---" || text.IsEmpty()) {
            Application->MessageBox("Es sollten mindestens drei Stützwerte eingegeben werden", "Fehler", ErrorBoxFlags);
            return;
        }
    }
    Form4 = new TForm4(Application);
    Form4->ShowModal();
    delete Form4;
    Form4 = nullptr;
}
