/*
 * Maps pump block ordinals to grid rows, counts the blocks the pump grid shows, and resets the
 * three input grids to blanks with row labels and column titles.
 */
#include "input_grids.h"

#include <climits>

namespace PumpGrid {

int NumberRow(int ordinal) {
    // Example: ordinal 34 gives row 100, whose flow row 102 is the last of 103 rows. The cap
    // INT_MAX - 5 keeps HeadRow and FlowRow from overflowing.
    const long long row = 1LL * RowsPerBlock * ordinal - 2;
    if (row > INT_MAX - 5) return INT_MAX - 5;
    if (row < INT_MIN) return INT_MIN;
    return static_cast<int>(row);
}

int ShownBlocks(const TStringGrid* grid) {
    // With 103 rows, (103 - 1) / 3 = 34; a partial block at the end would not count.
    return (grid->RowCount() - 1) / RowsPerBlock;
}

}  // namespace PumpGrid

namespace {

void FillWithBlanks(TStringGrid* grid) {
    for (int col = 0; col < grid->ColCount(); ++col)
        for (int row = 0; row < grid->RowCount(); ++row) grid->Cells[col][row] = " ";
}

template <std::size_t N>
void SetTitles(TStringGrid* grid, const char* const (&titles)[N]) {
    for (int col = 0; col < static_cast<int>(N); ++col) grid->Cells[col][0] = titles[col];
}

}  // namespace

void ResetInputGrids(TForm1* form) {
    TStringGrid* grids[] = {form->StringGrid1, form->StringGrid2, form->StringGrid3};
    for (TStringGrid* grid : grids) grid->Selection = TGridRect{-1, -1, -1, -1};
    for (TStringGrid* grid : grids) FillWithBlanks(grid);

    TStringGrid* pipes = form->StringGrid1;
    for (int row = 1; row < pipes->RowCount(); ++row) pipes->Cells[0][row] = IntToStr(row);
    SetTitles(pipes, {"Zeile", "Strangnr.", "AKN", "EKN", "Länge", "DN", "ks"});

    TStringGrid* pumps = form->StringGrid2;
    int block = 0;
    // Each block writes rows row to row + 2, which stays inside the grid only while RowCount - 1
    // is a multiple of RowsPerBlock, as 103 is.
    for (int row = 1; row < pumps->RowCount(); row += PumpGrid::RowsPerBlock) {
        pumps->Cells[0][row] = IntToStr(++block);
        pumps->Cells[0][row + 1] = "h   [m]";
        pumps->Cells[0][row + 2] = "Q   [l/s]";
    }
    // The titles of columns 4 to 8 stay blank.
    SetTitles(pumps, {"Zeile", "Pumpennr.", "AKN", "EKN"});

    TStringGrid* nodes = form->StringGrid3;
    // Row 0 gets a number label too, but SetTitles then overwrites that cell with "Zeile".
    for (int row = 0; row < nodes->RowCount(); ++row) nodes->Cells[0][row] = IntToStr(row);
    SetTitles(nodes, {"Zeile", "Knotnum", "bek. Druck", "Zugabe", "Entnahme", " "});
}
