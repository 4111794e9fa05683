// The node page: one node a row of StringGrid3, row N named by Zeil3 (the
// layout is in input_grids.h). Its "Fertigstellen" is the network writer's.
#include "input_grids.h"
#include "main_window.h"
#include "row_page.h"
#include "search_dialog.h"

namespace {

RowPage NodePage(TForm1* form) {
    return {
        .grid = form->StringGrid3,
        .rowField = form->*NodeGrid::RowField,
        .valueFields = FieldsOf(form, NodeGrid::ValueFields),
        // A node without known head, inflow or withdrawal is an ordinary
        // node: only its number is required.
        .requiredFields = {form->Knotnum},
        .zeroIsANumber = true,
        // Names 2000 although the grid ends at row 200; the text is what the
        // users know.
        .rowMessage = "Die Anzahl der Knoten soll zwischen 1 und 2000 liegen",
        .searchPrompt = NodeSearchPrompt,
        .notFoundMessage = "Kein Knoten mit dieser Nummer vorhanden",
    };
}

// Data entered since the last "Fertigstellen" are lost; what it wrote stays.
constexpr CancelQuestion CancelAfterFertigstellen = {
    "Wirklich abrechen?? Speicherung der neuen Eingaben nur wenn vorher Fertigstellen gedrückt wurde!", "Beenden"};

}  // namespace

void TForm1::Hinzu3Click(TObject*) { AddRecord(NodePage(this)); }
void TForm1::Entfern3Click(TObject*) { DeleteRecord(NodePage(this)); }
void TForm1::Suche3Click(TObject*) { SearchRecord(NodePage(this)); }
void TForm1::Abbrechen3Click(TObject*) { CancelInput(this, CancelAfterFertigstellen); }
