// What the three input pages' commands have in common: their message boxes,
// the search dialog's caller side, the row move of the pipe and node deletes
// and the way back out of input mode.
#pragma once

#include "main_window.h"

#include <initializer_list>

// Stop icon with an OK button: input and search errors.
inline constexpr int ErrorBoxFlags = MB_ICONSTOP;
// Yes, No and Cancel with No preselected; only Yes goes on.
inline constexpr int QuestionBoxFlags = MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2;

// "Ungültiger Eingabewert": a field the command needs is missing or zero.
void ShowInvalidInput();
// A target row or block outside what the page's table holds.
void ShowRowOutOfRange(const AnsiString& text);
// Asks before a delete; true only for Yes.
bool ConfirmDelete();
// Asks before input mode is left; true only for Yes.
bool ConfirmCancel(const AnsiString& text, const AnsiString& caption);

// Opens a new search dialog with the page's prompt and clears SearchFound.
// True when it was closed with OK: the typed text then stands in the page's
// number field, and the dialog stays alive (owned by the application) until
// the program ends. Closed any other way, the dialog is deleted at once.
bool RunSearchDialog(const AnsiString& prompt);

// Row test of the pipe and node adds: the row the text names lies between
// the title row and the grid's end.
bool IsDataRow(const AnsiString& rowText, const TStringGrid* grid);

// Delete on a one-row-per-item grid: every row from `row` on takes the data
// columns 1 to lastColumn of the row below it; the last shown row takes
// those of the row after it, which normally reads as the empty text.
void MoveRowsUp(TStringGrid* grid, int row, int lastColumn);

// Shows the data columns 1, 2, ... of a grid row in the page's value
// fields, in that order.
void ShowRowInFields(TStringGrid* grid, int row, std::initializer_list<TEdit*> fields);

// Leaves input mode without discarding anything: hides the tables and gives
// the tool bar's file buttons back.
void LeaveInputMode(TForm1* form);
