/*
 * Implements the shared page helpers: message boxes with the common flags, search dialog setup,
 * copying one grid row to and from a list of fields, and leaving input mode.
 */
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

bool RunSearchDialog(const AnsiString& prompt) {
    const int result = ShowModalForOneUse(Form2, AfterModal::KeepIfOk, [&](TForm2& dialog) {
        dialog.Label1->Caption = prompt;
        SearchFound = 0;
    });
    return result == mrOk;
}

void ShowRowInFields(TStringGrid* grid, int row, const std::vector<TEdit*>& fields) {
    // Fields map to columns by position: with three fields, field 0 is column 1 and field 2 is
    // column 3, and column 0 is never touched.
    int column = 1;
    for (TEdit* field : fields) field->Text = grid->Cells[column++][row];
}

void StoreFieldsInRow(TStringGrid* grid, int row, const std::vector<TEdit*>& fields) {
    int column = 1;
    for (TEdit* field : fields) grid->Cells[column++][row] = field->Text;
}

void CancelInput(TForm1* form, const CancelQuestion& question) {
    // No and Cancel both keep input mode.
    if (Application->MessageBox(question.text, question.caption, QuestionBoxFlags) != IDYES) return;
    form->PageControl1->Visible = false;
    form->EnableFileButtons(true);
}
