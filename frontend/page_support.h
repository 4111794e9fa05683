// What the three input pages' commands have in common: their message boxes,
// the search dialog's caller side, showing a grid row in the fields and the
// way back out of input mode.
#pragma once

#include "main_window.h"

#include <vector>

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

// Opens a new search dialog with the page's prompt and clears SearchFound.
// True when it was closed with OK: the typed text then stands in the page's
// number field, and the dialog stays alive (owned by the application) until
// the program ends. Closed any other way, the dialog is deleted at once.
bool RunSearchDialog(const AnsiString& prompt);

// Shows the data columns 1, 2, ... of a grid row in the page's value
// fields, in that order; StoreFieldsInRow is the way back.
void ShowRowInFields(TStringGrid* grid, int row, const std::vector<TEdit*>& fields);
void StoreFieldsInRow(TStringGrid* grid, int row, const std::vector<TEdit*>& fields);

// The question a page's Abbrechen asks before input mode is left.
struct CancelQuestion {
    const char* text;
    const char* caption;
};
// The pipe and the pump page's: what was entered is not saved.
inline constexpr CancelQuestion CancelWithoutSaving = {"Wirklich abrechen?? Keine Speicherung der neuen Eingaben!",
                                                       "Abbrechen"};

// Abbrechen: after Yes to the question, leaves input mode without
// discarding anything: hides the tables and gives the tool bar's file
// buttons back.
void CancelInput(TForm1* form, const CancelQuestion& question);
