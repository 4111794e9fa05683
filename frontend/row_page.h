// The commands of the pipe page and the node page, which keep one record a
// row of their grid: Hinzufügen, Entfernen, Suche and Abbrechen work alike on
// both and differ only in what the page's description names.
#pragma once

#include "page_support.h"

#include <vector>

struct RowPage {
    TStringGrid* grid;
    // Names the row N a command works on; the search loads it from column 0.
    TEdit* rowField;
    // Columns 1, 2, ... in this order; the first is the number the search
    // dialog fills in and the search looks for.
    std::vector<TEdit*> valueFields;
    // Fields the add refuses to store when empty.
    std::vector<TEdit*> requiredFields;
    // Whether a search key reading as 0 is looked for: node numbers start
    // at 0, pipe numbers at 1.
    bool zeroIsANumber;
    // The add's and delete's message for a row outside the grid.
    const char* rowMessage;
    const char* searchPrompt;
    const char* notFoundMessage;
};

// Writes the value fields into row N, after testing the fields and the row.
void AddRecord(const RowPage& page);
// After Yes, deletes row N by moving every later row up, then shows the
// record that moved into row N, so a second press deletes it in turn.
void DeleteRecord(const RowPage& page);
// Asks for a number and shows the first row holding it; blanks every field
// of the page when no row does.
void SearchRecord(const RowPage& page);
