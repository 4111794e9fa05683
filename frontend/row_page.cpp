#include "row_page.h"

namespace {

// The row the text names lies between the title row and the grid's end.
bool IsDataRow(const AnsiString& rowText, const TStringGrid* grid) {
    const long row = AtoL(rowText);
    return row > 0 && row < grid->RowCount();
}

// Every row from `row` on takes the data columns 1 to lastColumn of the row
// below it; the last shown row takes those of the row after it, which
// normally reads as the empty text.
void MoveRowsUp(TStringGrid* grid, int row, int lastColumn) {
    // Rising order, so each row is read before it is overwritten. A negative
    // row is refused by the cell store before the first cell changes.
    for (int r = row; r < grid->RowCount(); ++r)
        for (int c = 1; c <= lastColumn; ++c) grid->Cells[c][r] = grid->Cells[c][r + 1];
}

bool IsSearchKey(const RowPage& page, const AnsiString& key) {
    return !key.IsEmpty() && (page.zeroIsANumber || AtoL(key) != 0);
}

}  // namespace

void AddRecord(const RowPage& page) {
    bool valid = !page.rowField->Text.IsEmpty() && AtoL(page.rowField->Text) != 0;
    for (TEdit* field : page.requiredFields) valid = valid && !field->Text.IsEmpty();
    if (!valid) {
        ShowInvalidInput();
        return;
    }
    if (!IsDataRow(page.rowField->Text, page.grid)) {
        ShowRowOutOfRange(page.rowMessage);
        return;
    }
    CurrentRow = StrToInt(page.rowField->Text);
    StoreFieldsInRow(page.grid, CurrentRow, page.valueFields);
}

void DeleteRecord(const RowPage& page) {
    if (!ConfirmDelete()) return;
    CurrentRow = StrToInt(page.rowField->Text);
    // Row 0 holds the column titles; moving the records up into it would
    // drop the first one out of the network.
    if (CurrentRow == 0) {
        ShowRowOutOfRange(page.rowMessage);
        return;
    }
    MoveRowsUp(page.grid, CurrentRow, static_cast<int>(page.valueFields.size()));
    CurrentRow = StrToInt(page.rowField->Text);
    ShowRowInFields(page.grid, CurrentRow, page.valueFields);
}

void SearchRecord(const RowPage& page) {
    if (!RunSearchDialog(page.searchPrompt)) return;
    // The key is compared as text, so " 7" and "07" do not find "7".
    TEdit* key = page.valueFields.front();
    for (CurrentRow = 1; CurrentRow < page.grid->RowCount(); ++CurrentRow) {
        if (IsSearchKey(page, key->Text) && page.grid->Cells[1][CurrentRow] == key->Text) {
            page.rowField->Text = page.grid->Cells[0][CurrentRow];
            ShowRowInFields(page.grid, CurrentRow, page.valueFields);
            SearchFound = 1;
            break;
        }
    }
    if (SearchFound == 0) {
        Application->MessageBox(page.notFoundMessage, "Suche", ErrorBoxFlags);
        page.rowField->Text = " ";
        for (TEdit* field : page.valueFields) field->Text = " ";
    }
}
