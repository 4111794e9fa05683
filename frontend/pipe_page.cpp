// The pipe page: one pipe a row of StringGrid1, row N named by Edit1, the
// pipe's six values in Edit2 to Edit7 (columns 1 to 6).
#include "main_window.h"
#include "page_support.h"
#include "search_dialog.h"

namespace {
// Names 2000 although the grid ends at row 300; the text is what the users
// know.
const char* const PipeRowMessage = "Die Anzahl der Rohre soll zwischen 1 und 2000 liegen";
}

void TForm1::Hinzu1Click(TObject*) {
    if (Edit1->Text.IsEmpty() || AtoL(Edit1->Text) == 0 || Edit2->Text.IsEmpty() || Edit3->Text.IsEmpty() ||
        Edit4->Text.IsEmpty() || Edit5->Text.IsEmpty() || Edit6->Text.IsEmpty() || Edit7->Text.IsEmpty()) {
        ShowInvalidInput();
        return;
    }
    if (!IsDataRow(Edit1->Text, StringGrid1)) {
        ShowRowOutOfRange(PipeRowMessage);
        return;
    }
    CurrentRow = StrToInt(Edit1->Text);
    StringGrid1->Cells[1][CurrentRow] = Edit2->Text;
    StringGrid1->Cells[2][CurrentRow] = Edit3->Text;
    StringGrid1->Cells[3][CurrentRow] = Edit4->Text;
    StringGrid1->Cells[4][CurrentRow] = Edit5->Text;
    StringGrid1->Cells[5][CurrentRow] = Edit6->Text;
    StringGrid1->Cells[6][CurrentRow] = Edit7->Text;
}

void TForm1::Entfern1Click(TObject*) {
    if (!ConfirmDelete()) return;
    CurrentRow = StrToInt(Edit1->Text);
    // Row 0 holds the column titles; moving the pipes up into it would drop
    // the first pipe out of the network.
    if (CurrentRow == 0) {
        ShowRowOutOfRange(PipeRowMessage);
        return;
    }
    MoveRowsUp(StringGrid1, CurrentRow, 6);
    // Show the pipe that has moved up into the row, so a second press
    // deletes it in turn.
    CurrentRow = StrToInt(Edit1->Text);
    ShowRowInFields(StringGrid1, CurrentRow, {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7});
}

void TForm1::Suche1Click(TObject*) {
    if (!RunSearchDialog(PipeSearchPrompt)) return;
    // The key is compared as text, so " 7" and "07" do not find "7"; a key
    // that reads as no number finds nothing.
    for (CurrentRow = 1; CurrentRow < StringGrid1->RowCount(); ++CurrentRow) {
        if (!Edit2->Text.IsEmpty() && AtoL(Edit2->Text) != 0 && StringGrid1->Cells[1][CurrentRow] == Edit2->Text) {
            Edit1->Text = StringGrid1->Cells[0][CurrentRow];
            ShowRowInFields(StringGrid1, CurrentRow, {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7});
            SearchFound = 1;
            break;
        }
    }
    if (SearchFound == 0) {
        Application->MessageBox("Kein Strang mit dieser Nummer vorhanden", "Suche", ErrorBoxFlags);
        Edit1->Text = " ";
        Edit2->Text = " ";
        Edit3->Text = " ";
        Edit4->Text = " ";
        Edit5->Text = " ";
        Edit6->Text = " ";
        Edit7->Text = " ";
    }
}

void TForm1::Weiter1Click(TObject*) {
    PageControl1->ActivePage = TabSheet2;
}

void TForm1::Abbrechen1Click(TObject*) {
    if (!ConfirmCancel("Wirklich abrechen?? Keine Speicherung der neuen Eingaben!", "Abbrechen")) return;
    LeaveInputMode(this);
}
