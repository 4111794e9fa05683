// The node page: one node a row of StringGrid3, row N named by Zeil3, the
// node's values in Knotnum, Druck, Zugabe, Entnahme and the hidden hgeo
// (columns 1 to 5).
#include "main_window.h"
#include "page_support.h"
#include "search_dialog.h"

namespace {
// Names 2000 although the grid ends at row 200; the text is what the users
// know.
const char* const NodeRowMessage = "Die Anzahl der Knoten soll zwischen 1 und 2000 liegen";
}

void TForm1::Hinzu3Click(TObject*) {
    // Only the node number is required: a node without known head, inflow
    // or withdrawal is an ordinary node.
    if (Zeil3->Text.IsEmpty() || AtoL(Zeil3->Text) == 0 || Knotnum->Text.IsEmpty()) {
        ShowInvalidInput();
        return;
    }
    if (!IsDataRow(Zeil3->Text, StringGrid3)) {
        ShowRowOutOfRange(NodeRowMessage);
        return;
    }
    CurrentRow = StrToInt(Zeil3->Text);
    StringGrid3->Cells[1][CurrentRow] = Knotnum->Text;
    StringGrid3->Cells[2][CurrentRow] = Druck->Text;
    StringGrid3->Cells[3][CurrentRow] = Zugabe->Text;
    StringGrid3->Cells[4][CurrentRow] = Entnahme->Text;
    StringGrid3->Cells[5][CurrentRow] = hgeo->Text;
}

void TForm1::Entfern3Click(TObject*) {
    if (!ConfirmDelete()) return;
    CurrentRow = StrToInt(Zeil3->Text);
    // Row 0 holds the column titles; moving the nodes up into it would drop
    // the first node out of the network.
    if (CurrentRow == 0) {
        ShowRowOutOfRange(NodeRowMessage);
        return;
    }
    MoveRowsUp(StringGrid3, CurrentRow, 5);
    CurrentRow = StrToInt(Zeil3->Text);
    ShowRowInFields(StringGrid3, CurrentRow, {Knotnum, Druck, Zugabe, Entnahme, hgeo});
}

void TForm1::Suche3Click(TObject*) {
    if (!RunSearchDialog(NodeSearchPrompt)) return;
    // Node numbers start at 0, so any non-empty key is looked for, "0" too.
    for (CurrentRow = 1; CurrentRow < StringGrid3->RowCount(); ++CurrentRow) {
        if (!Knotnum->Text.IsEmpty() && StringGrid3->Cells[1][CurrentRow] == Knotnum->Text) {
            Zeil3->Text = StringGrid3->Cells[0][CurrentRow];
            ShowRowInFields(StringGrid3, CurrentRow, {Knotnum, Druck, Zugabe, Entnahme, hgeo});
            SearchFound = 1;
            break;
        }
    }
    if (SearchFound == 0) {
        Application->MessageBox("Kein Knoten mit dieser Nummer vorhanden", "Suche", ErrorBoxFlags);
        Zeil3->Text = " ";
        Knotnum->Text = " ";
        Druck->Text = " ";
        Zugabe->Text = " ";
        Entnahme->Text = " ";
        hgeo->Text = " ";
    }
}

void TForm1::Abbrechen3Click(TObject*) {
    if (!ConfirmCancel("Wirklich abrechen?? Speicherung der neuen Eingaben nur wenn vorher Fertigstellen gedrückt wurde!",
                       "Beenden"))
        return;
    LeaveInputMode(this);
}
