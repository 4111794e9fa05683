// The string grid and its cell store.
#pragma once

#include "controls.h"

#include <map>
#include <utility>

// Left to Right and Top to Bottom are inclusive, as Selection reads and writes them; all -1 means
// no selection.
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// Bit flags, combined into Options.
enum TGridOption {
    goFixedVertLine = 1 << 0,
    goFixedHorzLine = 1 << 1,
    goVertLine = 1 << 2,
    goHorzLine = 1 << 3,
    goRangeSelect = 1 << 4,
    goEditing = 1 << 5,
    goTabs = 1 << 6,
};

// Cells are addressed column first, then row, from 0. The store is not
// bounded by the shown rows: a cell at or beyond RowCount (or ColCount) keeps
// what is written to it and is never shown; a cell never written reads as
// the empty text. A negative column or row raises EStringListError.
class TStringGrid : public TControl {
public:
    // Negative counts are treated as 0.
    TStringGrid(TComponent* Owner, int colCount, int rowCount);

    AnsiString GetCell(int col, int row) const;
    void SetCell(int col, int row, const AnsiString& text);

    // A proxy for one cell, made by Cells[col][row]. Reading calls GetCell and assigning calls
    // SetCell, so negative indices throw only when the proxy is used.
    class CellRef {
    public:
        CellRef(TStringGrid* grid, int col, int row) : grid_(grid), col_(col), row_(row) {}
        CellRef(const CellRef&) = default;
        CellRef& operator=(const AnsiString& text) { grid_->SetCell(col_, row_, text); return *this; }
        CellRef& operator=(const char* text) { return *this = AnsiString(text); }
        // Copies the text, not the target: Cells[1][1] = Cells[0][0] writes the text of (0,0) into
        // (1,1).
        CellRef& operator=(const CellRef& other) { return *this = other.Get(); }
        CellRef& operator=(const TextProperty& other) { return *this = other.Get(); }
        operator AnsiString() const { return Get(); }
        AnsiString Get() const { return grid_->GetCell(col_, row_); }
        int Length() const { return Get().Length(); }
        bool IsEmpty() const { return Get().IsEmpty(); }
        friend bool operator==(const CellRef& a, const char* b) { return a.Get() == b; }
        friend bool operator==(const CellRef& a, const AnsiString& b) { return a.Get() == b; }
        friend bool operator==(const CellRef& a, const CellRef& b) { return a.Get() == b.Get(); }
        friend bool operator==(const CellRef& a, const TextProperty& b) { return a.Get() == b.Get(); }

    private:
        TStringGrid* grid_;
        int col_, row_;
    };
    class Column {
    public:
        Column(TStringGrid* grid, int col) : grid_(grid), col_(col) {}
        CellRef operator[](int row) const { return CellRef(grid_, col_, row); }
    private:
        TStringGrid* grid_;
        int col_;
    };
    class CellTable {
    public:
        explicit CellTable(TStringGrid* grid) : grid_(grid) {}
        Column operator[](int col) const { return Column(grid_, col); }
    private:
        TStringGrid* grid_;
    };
    // Cells[col][row]: column first, as in the store.
    CellTable Cells{this};

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    // Reads and writes the table's selection; see TGridRect.
    Property<TGridRect> Selection;
    Property<int> Options;  // TGridOption flags
    Property<int> FixedCols;
    Property<int> FixedRows;
    Property<int> DefaultColWidth;
    Property<int> DefaultRowHeight;

protected:
    void ColorChanged() override;

private:
    class QTableWidget* Table() const;
    void ShowCell(int col, int row);
    void ApplyOptions();
    void StyleFixedCells();
    void ApplySectionSizes();
    // True while the grid writes table items itself, so itemChanged does not copy them back.
    bool updating_ = false;
    int colCount_;
    int rowCount_;
    // By default all lines and range selection are on; editing and Tab navigation are off.
    int options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    // Keyed by (column, row).
    std::map<std::pair<int, int>, AnsiString> cells_;
    // Returned by Selection when there is no table.
    TGridRect selection_{};
};
