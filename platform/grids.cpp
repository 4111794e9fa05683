/*
 * Implements the string grid on a QTableWidget. Texts live in cells_, keyed by (column, row), and
 * the table shows only cells inside colCount_ by rowCount_. SetCell writes the map and then
 * ShowCell creates or updates the table item; text typed into the table flows back to the map
 * through itemChanged. updating_ is set while the grid fills items itself, so those writes are not
 * copied back. Property setters re-apply options, fixed-cell styling or section sizes as they
 * change, and a delegate keeps a cell editor open while the keyboard is in the menu bar.
 */
#include "grids.h"

#include "actions.h"
#include "exceptions.h"

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>

namespace {

// Fixed cells are enabled only: neither selectable nor editable.
constexpr Qt::ItemFlags kFixedFlags = Qt::ItemIsEnabled;

// A cell editor normally commits and closes as soon as it loses the focus.
// The menu bar takes the focus when a menu is opened from the keyboard (Alt
// and a letter) or closed with Escape; the editor then stays open with its
// text, so that the edit commands of the menu act on it and typing goes on
// in it once the menu is left. It commits and closes when the focus moves
// on from the menu bar to another control.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(QObject* parent) : QStyledItemDelegate(parent) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusMoved(now); });
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        // By FocusOut the focus has already moved, so focusWidget() is the new holder. Returning
        // false without calling the base filter skips its commit-and-close on focus loss.
        if (event->type() == QEvent::FocusOut && IsMenuWidget(QApplication::focusWidget())) {
            waiting_ = qobject_cast<QWidget*>(object);
            return false;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    // While the application has no focus the editor waits: the focus comes
    // back to the menu bar.
    void FocusMoved(QWidget* now) {
        // Nothing happens while no editor waits, while the application has no focus (now is null),
        // or while the focus stays in the menu bar.
        if (!waiting_ || !now || IsMenuWidget(now)) return;
        QWidget* editor = waiting_;
        waiting_ = nullptr;
        // waiting_ is cleared first. If the focus returns into the editor, it stays open; an
        // editor that is no longer visible is not committed.
        if (now == editor || editor->isAncestorOf(now) || !editor->isVisible()) return;
        emit commitData(editor);
        emit closeEditor(editor, NoHint);
    }

    QPointer<QWidget> waiting_;  // an open editor whose focus went to the menu bar
};

}  // namespace

TStringGrid::TStringGrid(TComponent* Owner, int colCount, int rowCount)
    : TControl(Owner, new QTableWidget(std::max(rowCount, 0), std::max(colCount, 0))),
      Selection(
          [this]() -> TGridRect {
              QTableWidget* table = Table();
              // Without the table, the last value set is returned; with it, the first selected
              // range, or all -1 when nothing is selected.
              if (!table) return selection_;
              const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
              if (ranges.isEmpty()) return TGridRect{-1, -1, -1, -1};
              const QTableWidgetSelectionRange& r = ranges.front();
              return TGridRect{r.leftColumn(), r.topRow(), r.rightColumn(), r.bottomRow()};
          },
          [this](const TGridRect& rect) {
              selection_ = rect;
              QTableWidget* table = Table();
              if (!table) return;
              table->clearSelection();
              const bool none = rect.Left < 0 || rect.Top < 0 || rect.Right < 0 || rect.Bottom < 0;
              // Any negative coordinate, or a top-left corner outside the shown cells, clears both
              // the selection and the current cell.
              if (none || rect.Left >= colCount_ || rect.Top >= rowCount_) {
                  table->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
                  return;
              }
              // NoUpdate makes the cell current without selecting it; the range is selected next.
              table->selectionModel()->setCurrentIndex(table->model()->index(rect.Top, rect.Left), QItemSelectionModel::NoUpdate);
              // Right and Bottom below Left and Top are raised to them, then clamped to the last
              // shown cell. E.g. {2, 1, 0, 9} on 5 columns by 4 rows selects column 2, rows 1 to
              // 3.
              const int right = std::min(std::max(rect.Right, rect.Left), colCount_ - 1);
              const int bottom = std::min(std::max(rect.Bottom, rect.Top), rowCount_ - 1);
              table->setRangeSelected(QTableWidgetSelectionRange(rect.Top, rect.Left, bottom, right), true);
          }),
      Options(options_, [this] { ApplyOptions(); }),
      FixedCols(fixedCols_, [this] { StyleFixedCells(); }),
      FixedRows(fixedRows_, [this] { StyleFixedCells(); }),
      DefaultColWidth(defaultColWidth_, [this] { ApplySectionSizes(); }),
      DefaultRowHeight(defaultRowHeight_, [this] { ApplySectionSizes(); }),
      colCount_(std::max(colCount, 0)),
      rowCount_(std::max(rowCount, 0)) {
    QTableWidget* table = Table();
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setWordWrap(false);
    table->setCornerButtonEnabled(false);
    table->setItemDelegate(new CellDelegate(table));
    table->horizontalHeader()->setMinimumSectionSize(1);
    table->verticalHeader()->setMinimumSectionSize(1);
    // Cells typed into in place go into the store.
    QObject::connect(table, &QTableWidget::itemChanged, table, [this](QTableWidgetItem* item) {
        // Key order is {column, row}, matching GetCell.
        if (updating_ || !item) return;
        cells_[{item->column(), item->row()}] = AnsiString(item->text().toStdString());
    });
    // The stored defaults are pushed to the table once here; afterwards each property's setter
    // re-applies its own part.
    ApplySectionSizes();
    ApplyOptions();
    StyleFixedCells();
    SetBounds(0, 0, 320, 120);
}

// Every caller checks the result for null before using it.
QTableWidget* TStringGrid::Table() const { return static_cast<QTableWidget*>(widget_.data()); }

AnsiString TStringGrid::GetCell(int col, int row) const {
    // The row is checked before the column, so when both are negative the row's value is reported.
    if (row < 0) throw EStringListError(row);
    if (col < 0) throw EStringListError(col);
    const auto found = cells_.find({col, row});
    return found == cells_.end() ? AnsiString() : found->second;
}

void TStringGrid::SetCell(int col, int row, const AnsiString& text) {
    if (row < 0) throw EStringListError(row);
    if (col < 0) throw EStringListError(col);
    cells_[{col, row}] = text;
    ShowCell(col, row);
}

void TStringGrid::ShowCell(int col, int row) {
    QTableWidget* table = Table();
    // Cells outside the shown area stay only in the map.
    if (!table || col >= colCount_ || row >= rowCount_) return;  // kept, never shown
    updating_ = true;
    QTableWidgetItem* item = table->item(row, col);
    const QString text = QString::fromStdString(GetCell(col, row));
    // A new item gets the fixed styling at once; an existing item keeps its flags and only changes
    // its text.
    if (!item) {
        item = new QTableWidgetItem(text);
        const bool fixed = col < fixedCols_ || row < fixedRows_;
        if (fixed) {
            item->setFlags(kFixedFlags);
            item->setBackground(ToQColor(clBtnFace));
        }
        table->setItem(row, col, item);
    } else {
        item->setText(text);
    }
    updating_ = false;
}

void TStringGrid::StyleFixedCells() {
    QTableWidget* table = Table();
    if (!table) return;
    updating_ = true;
    // Walks every shown cell. A fixed cell without an item gets one, filled from the store. A
    // non-fixed cell without an item is left alone. Existing items are restyled either way, so
    // lowering FixedCols or FixedRows makes cells editable again.
    for (int row = 0; row < rowCount_; ++row)
        for (int col = 0; col < colCount_; ++col) {
            const bool fixed = col < fixedCols_ || row < fixedRows_;
            QTableWidgetItem* item = table->item(row, col);
            if (!item) {
                if (!fixed) continue;
                item = new QTableWidgetItem(QString::fromStdString(GetCell(col, row)));
                table->setItem(row, col, item);
            }
            if (fixed) {
                item->setFlags(kFixedFlags);
                item->setBackground(ToQColor(clBtnFace));
            } else {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
                item->setBackground(QBrush());
            }
        }
    updating_ = false;
}

void TStringGrid::ApplySectionSizes() {
    QTableWidget* table = Table();
    if (!table) return;
    table->horizontalHeader()->setDefaultSectionSize(defaultColWidth_);
    table->verticalHeader()->setDefaultSectionSize(defaultRowHeight_);
}

void TStringGrid::ApplyOptions() {
    QTableWidget* table = Table();
    if (!table) return;
    // Either cell-line flag shows all grid lines; goFixedVertLine and goFixedHorzLine are not
    // consulted here.
    table->setShowGrid((options_ & (goVertLine | goHorzLine)) != 0);
    table->setSelectionMode((options_ & goRangeSelect) ? QAbstractItemView::ContiguousSelection
                                                       : QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    table->setEditTriggers((options_ & goEditing) ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                                        QAbstractItemView::AnyKeyPressed
                                                  : QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation((options_ & goTabs) != 0);
}

void TStringGrid::ColorChanged() {
    QTableWidget* table = Table();
    if (!table) return;
    QPalette palette = table->palette();
    // Only the Base role changes; fixed items keep their own button-face background.
    palette.setColor(QPalette::Base, ToQColor(color_));
    table->setPalette(palette);
}
