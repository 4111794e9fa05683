#include "page_support.h"

#include "search_dialog.h"

void ShowInvalidInput() {
    Application->MessageBox("Ungültiger Eingabewert", "Eingabefehler", ErrorBoxFlags);
}

void ShowRowOutOfRange(const AnsiString& text) {
    Application->MessageBox(text, "Eingabefehler", ErrorBoxFlags);
}

bool ConfirmDelete() {
    return Application->MessageBox("Datensatz wirklich löschen?", "Zeile entfernen", QuestionBoxFlags) == IDYES;
}

bool ConfirmCancel(const AnsiString& text, const AnsiString& caption) {
    return Application->MessageBox(text, caption, QuestionBoxFlags) == IDYES;
}

bool RunSearchDialog(const AnsiString& prompt) {
    Form2 = new TForm2(Application);
    Form2->Label1->Caption = prompt;
    SearchFound = 0;
    if (Form2->ShowModal() == mrOk) return true;
    delete Form2;
    Form2 = nullptr;
    return false;
}

bool IsDataRow(const AnsiString& rowText, const TStringGrid* grid) {
    const long row = AtoL(rowText);
    return row > 0 && row < grid->RowCount();
}

void MoveRowsUp(TStringGrid* grid, int row, int lastColumn) {
    // Rising order, so each row is read before it is overwritten. A negative
    // row is refused by the cell store before the first cell changes.
    for (int r = row; r < grid->RowCount(); ++r)
        for (int c = 1; c <= lastColumn; ++c) grid->Cells[c][r] = grid->Cells[c][r + 1];
}

void ShowRowInFields(TStringGrid* grid, int row, std::initializer_list<TEdit*> fields) {
    int column = 1;
    for (TEdit* field : fields) field->Text = grid->Cells[column++][row];
}

void LeaveInputMode(TForm1* form) {
    form->PageControl1->Visible = false;
    form->ToolButton1->Enabled = true;
    form->ToolButton2->Enabled = true;
    form->ToolButton3->Enabled = true;
    form->ToolButton4->Enabled = true;
}
