/*
 * Checks a string grid that stands on a QTableWidget. Its cells are kept in a store apart from the
 * shown table, so writes beyond RowCount survive and cells never written read empty. Negative
 * indices raise the list error when a cell is written and when it is read. Text typed into the
 * table reaches the store, and options, fixed rows and default sizes reach the table as soon as
 * they are set.
 */
#include "ui.h"

#include <QTableWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

class GridTest : public ::testing::Test {
protected:
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    // The grid is made with 3 columns and 4 rows, column count first, as the ColCount and RowCount
    // checks below show; the form is passed as its owner.
    TStringGrid* grid = new TStringGrid(form.get(), 3, 4);
    // The cast relies on the grid's widget being a QTableWidget, which reaches Qt's own rows and
    // items.
    QTableWidget* table() { return static_cast<QTableWidget*>(grid->Widget()); }
};

TEST_F(GridTest, StoreKeepsCellsBeyondTheShownRowsAndReadsUnwrittenCellsEmpty) {
    // Cells is indexed column first: Cells[1][2] shows at table row 2, column 1, as checked below.
    grid->Cells[1][2] = "shown";
    grid->Cells[1][4] = "beyond RowCount";
    grid->Cells[5][100] = "far beyond";

    EXPECT_EQ(grid->Cells[1][2], "shown");
    EXPECT_EQ(grid->Cells[1][4], "beyond RowCount");
    EXPECT_EQ(grid->Cells[5][100], "far beyond");
    EXPECT_EQ(grid->Cells[1][5].Get(), "");
    EXPECT_EQ(grid->Cells[0][0].Get(), "");
    // The far writes above left the shown size at 4 rows and 3 columns.
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->ColCount(), 3);

    ASSERT_EQ(table()->rowCount(), 4);
    ASSERT_NE(table()->item(2, 1), nullptr);
    EXPECT_EQ(table()->item(2, 1)->text(), "shown");

    grid->Cells[2][1] = grid->Cells[1][2];  // cell to cell copies the text
    EXPECT_EQ(grid->Cells[2][1], "shown");
}

TEST_F(GridTest, NegativeIndexIsRefusedWithTheListError) {
    // Each tuple holds the column, the row and the index the message names: the row when it is
    // negative, else the column, so {-2, -5} names -5.
    for (auto [col, row, index] : {std::tuple{1, -1, -1}, std::tuple{-3, 1, -3}, std::tuple{-2, -5, -5}}) {
        try {
            grid->Cells[col][row] = "x";
            ADD_FAILURE() << "no error for " << col << "," << row;
        } catch (const EStringListError& e) {
            EXPECT_EQ(e.Message, "Der Index der Liste überschreitet das Maximum (" + std::to_string(index) + ")");
        }
        EXPECT_THROW(grid->GetCell(col, row), EStringListError);
    }
}

TEST_F(GridTest, TypingIntoACellWritesTheStoreAndSelectionCanBeEmpty) {
    grid->Options = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goEditing | goTabs;
    // Setting an item stands in for typing: row 1, column 2 comes back as Cells[2][1].
    table()->setItem(1, 2, new QTableWidgetItem("getippt"));
    EXPECT_EQ(grid->Cells[2][1], "getippt");
    EXPECT_FALSE(table()->item(0, 1)->flags() & Qt::ItemIsEditable);  // the fixed row is a header

    grid->Selection = TGridRect{1, 1, 2, 2};
    const TGridRect selected = grid->Selection;
    EXPECT_EQ(selected.Left, 1);
    EXPECT_EQ(selected.Bottom, 2);
    // All -1 selects nothing, and the table then has no current cell.
    grid->Selection = TGridRect{-1, -1, -1, -1};
    const TGridRect none = grid->Selection;
    EXPECT_EQ(none.Left, -1);
    EXPECT_EQ(none.Top, -1);
    EXPECT_FALSE(table()->currentIndex().isValid());
}

TEST_F(GridTest, OptionsFixedCellsAndSizesTakeEffectWhenSet) {
    EXPECT_EQ(table()->editTriggers(), QAbstractItemView::NoEditTriggers);
    grid->Options = grid->Options | goEditing;
    EXPECT_NE(table()->editTriggers(), QAbstractItemView::NoEditTriggers);

    grid->Cells[1][1] = "Kopf";
    // Row 1 is editable here because goEditing was set above.
    EXPECT_TRUE(table()->item(1, 1)->flags() & Qt::ItemIsEditable);
    grid->FixedRows = 2;
    EXPECT_FALSE(table()->item(1, 1)->flags() & Qt::ItemIsEditable);

    grid->DefaultRowHeight = 30;
    grid->DefaultColWidth = 50;
    // Row 3 and column 2 already exist, so the new defaults reach existing rows and columns.
    EXPECT_EQ(table()->rowHeight(3), 30);
    EXPECT_EQ(table()->columnWidth(2), 50);
}

}  // namespace
