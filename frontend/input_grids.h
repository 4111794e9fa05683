// The layout of the three input grids, the only store of the network in the
// front end: their size, the column of each value, the pump's block of three
// rows, and which entry field feeds which column. The pages, the network file
// writer, the project reader and the pump chart address the grids through
// these names only.
#pragma once

#include "main_window.h"

#include <array>
#include <vector>

// An entry field of the main window, named as a member so that the layout
// can list fields before any window exists.
using EntryField = TEdit* TForm1::*;

// The fields of `form` that `members` name, in their order.
template <std::size_t N>
std::vector<TEdit*> FieldsOf(const TForm1* form, const std::array<EntryField, N>& members) {
    std::vector<TEdit*> fields;
    for (EntryField member : members) fields.push_back(form->*member);
    return fields;
}

// Every grid has the title row 0 and the row-label column 0; the data stand
// from row 1 and column 1 on.

// Pipe grid "Rohr": one pipe a row, rows 1 to 300.
namespace PipeGrid {
inline constexpr int ColumnCount = 7;
inline constexpr int RowCount = 301;
inline constexpr int Number = 1;     // "Strangnr.", the search key
inline constexpr int StartNode = 2;  // "AKN"
inline constexpr int EndNode = 3;    // "EKN"
inline constexpr int Length = 4;     // m
inline constexpr int Diameter = 5;   // "DN", mm
inline constexpr int Roughness = 6;  // "ks", mm
inline constexpr int LastColumn = Roughness;

// Names the row a command works on; has no column.
inline constexpr EntryField RowField = &TForm1::Edit1;
// Columns 1, 2, ... in this order.
inline constexpr std::array<EntryField, LastColumn> ValueFields = {
    &TForm1::Edit2, &TForm1::Edit3, &TForm1::Edit4, &TForm1::Edit5, &TForm1::Edit6, &TForm1::Edit7};
}  // namespace PipeGrid

// Node grid "Knoten": one node a row, rows 1 to 200.
namespace NodeGrid {
inline constexpr int ColumnCount = 6;
inline constexpr int RowCount = 201;
inline constexpr int Number = 1;          // "Knotnum", the search key
inline constexpr int KnownHead = 2;       // "bek. Druck", mNN
inline constexpr int Inflow = 3;          // "Zugabe", l/s
inline constexpr int Withdrawal = 4;      // "Entnahme", l/s
inline constexpr int GeodeticHeight = 5;  // "h geo", mNN; its title is blank
inline constexpr int LastColumn = GeodeticHeight;

inline constexpr EntryField RowField = &TForm1::Zeil3;
// Columns 1, 2, ... in this order.
inline constexpr std::array<EntryField, LastColumn> ValueFields = {
    &TForm1::Knotnum, &TForm1::Druck, &TForm1::Zugabe, &TForm1::Entnahme, &TForm1::hgeo};
}  // namespace NodeGrid

// Pump grid "Pumpe": one pump a block of three rows. Block n (its ordinal,
// from 1) is the number row 3n-2, the head row 3n-1 and the flow row 3n;
// support point k stands in column k of the head and the flow row. The grid
// shows blocks 1 to 34.
namespace PumpGrid {
inline constexpr int ColumnCount = 9;
inline constexpr int RowCount = 103;
inline constexpr int RowsPerBlock = 3;
inline constexpr int SupportPoints = 8;
// Columns of the number row; its columns 4 to 8 carry nothing.
inline constexpr int Number = 1;  // "Pumpennr.", the search key
inline constexpr int StartNode = 2;
inline constexpr int EndNode = 3;
inline constexpr int NumberRowLastColumn = EndNode;

// Names the block a command works on; has no column.
inline constexpr EntryField OrdinalField = &TForm1::Edit8;
inline constexpr std::array<EntryField, NumberRowLastColumn> NumberRowFields = {&TForm1::Edit9, &TForm1::Edit10,
                                                                                 &TForm1::Edit11};
// Support points 1 to 8: heads h1 to h8, flows Q1 to Q8.
inline constexpr std::array<EntryField, SupportPoints> HeadFields = {
    &TForm1::h1, &TForm1::h2, &TForm1::h3, &TForm1::h4, &TForm1::h5, &TForm1::h6, &TForm1::h7, &TForm1::h8};
inline constexpr std::array<EntryField, SupportPoints> FlowFields = {
    &TForm1::Q1, &TForm1::Q2, &TForm1::Q3, &TForm1::Q4, &TForm1::Q5, &TForm1::Q6, &TForm1::Q7, &TForm1::Q8};

// Number row of block n. Ordinals far outside the grid would overflow 3n-2;
// they are held at a row that is either negative (refused by the cell store
// like every ordinal below 1) or far beyond anything stored, so they act as
// the ordinal itself would, and the rows up to five below stay addressable.
int NumberRow(int ordinal);
inline int HeadRow(int ordinal) { return NumberRow(ordinal) + 1; }
inline int FlowRow(int ordinal) { return NumberRow(ordinal) + 2; }

// The blocks the grid shows; only these reach the network file.
int ShownBlocks(const TStringGrid* grid);
}  // namespace PumpGrid

// Empties and labels the three input grids and clears their selections;
// the entry fields keep their texts.
void ResetInputGrids(TForm1* form);
