// The pipe page: one pipe a row of StringGrid1, row N named by Edit1 (the
// layout is in input_grids.h).
#include "input_grids.h"
#include "main_window.h"
#include "row_page.h"
#include "search_dialog.h"

namespace {

RowPage PipePage(TForm1* form) {
    const std::vector<TEdit*> values = FieldsOf(form, PipeGrid::ValueFields);
    return {
        .grid = form->StringGrid1,
        .rowField = form->*PipeGrid::RowField,
        .valueFields = values,
        .requiredFields = values,
        .zeroIsANumber = false,
        // Names 2000 although the grid ends at row 300; the text is what the
        // users know.
        .rowMessage = "Die Anzahl der Rohre soll zwischen 1 und 2000 liegen",
        .searchPrompt = PipeSearchPrompt,
        .notFoundMessage = "Kein Strang mit dieser Nummer vorhanden",
    };
}

}  // namespace

void TForm1::Hinzu1Click(TObject*) { AddRecord(PipePage(this)); }
void TForm1::Entfern1Click(TObject*) { DeleteRecord(PipePage(this)); }
void TForm1::Suche1Click(TObject*) { SearchRecord(PipePage(this)); }
void TForm1::Weiter1Click(TObject*) { PageControl1->ActivePage = TabSheet2; }
void TForm1::Abbrechen1Click(TObject*) { CancelInput(this, CancelWithoutSaving); }
