// Helpers shared by the input pages' tests: typing into entry fields,
// answering the search dialog, looking at whole grids, and the steps every
// page's search and Abbrechen take alike.
#pragma once

#include "frontend_fixture.h"
#include "input_grids.h"
#include "main_window.h"
#include "scripted_interaction.h"
#include "search_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Replaces a field's text by typing, so the field's key filter screens
// every character as it would the user's.
inline void TypeInto(TEdit* field, const std::string& text) {
    field->Text = "";
    for (char key : text) field->TypeChar(key);
}

// The next search dialog: the user types the key into a dialog that must
// open empty, and presses OK.
inline void AnswerSearch(ScriptedInteraction& ui, const std::string& key) {
    ui.modalScripts.push_back([key](TForm& form) {
        auto& dialog = dynamic_cast<TForm2&>(form);
        EXPECT_EQ(dialog.Edit1->Text.str(), "");
        for (char c : key) dialog.Edit1->TypeChar(c);
        dialog.OK2->Click();
        return dialog.ModalResult.Get();
    });
}

// The next search dialog: the user types something and presses Abbrechen.
inline void CancelSearch(ScriptedInteraction& ui) {
    ui.modalScripts.push_back([](TForm& form) {
        auto& dialog = dynamic_cast<TForm2&>(form);
        dialog.Edit1->Text = "1";
        dialog.Abbrechen2->Click();
        return dialog.ModalResult.Get();
    });
}

// The next search dialog: the user types something and closes the window
// with its close box.
inline void CloseSearchBox(ScriptedInteraction& ui) {
    ui.modalScripts.push_back([](TForm& form) {
        dynamic_cast<TForm2&>(form).Edit1->Text = "1";
        return mrCancel;
    });
}

inline bool OwnedByApplication(const TComponent* component) {
    const auto& owned = Application->Components();
    return std::find(owned.begin(), owned.end(), component) != owned.end();
}

// Every cell of the grid, its shown rows and `extraRows` rows after them.
inline std::vector<std::string> GridCells(const TStringGrid* grid, int extraRows = 6) {
    std::vector<std::string> cells;
    for (int c = 0; c < grid->ColCount(); ++c)
        for (int r = 0; r < grid->RowCount() + extraRows; ++r) cells.push_back(grid->GetCell(c, r));
    return cells;
}

// Where cell (col, row) stands in what GridCells returns.
inline std::size_t GridIndex(const TStringGrid* grid, int col, int row, int extraRows = 6) {
    return static_cast<std::size_t>(col) * (grid->RowCount() + extraRows) + row;
}

// Data columns first..last of one grid row.
inline std::vector<std::string> RowCells(const TStringGrid* grid, int row, int first, int last) {
    std::vector<std::string> cells;
    for (int c = first; c <= last; ++c) cells.push_back(grid->GetCell(c, row));
    return cells;
}

inline std::vector<std::string> FieldTexts(const std::vector<TEdit*>& fields) {
    std::vector<std::string> texts;
    for (TEdit* field : fields) texts.push_back(field->Text.str());
    return texts;
}

inline void SetFieldTexts(const std::vector<TEdit*>& fields, const std::vector<std::string>& texts) {
    auto text = texts.begin();
    for (TEdit* field : fields) field->Text = AnsiString(*text++);
}

inline void ExpectMessage(const ScriptedInteraction::MessageBoxCall& call, const std::string& text,
                          const std::string& caption, int flags) {
    EXPECT_EQ(std::string(call.text), text);
    EXPECT_EQ(std::string(call.caption), caption);
    EXPECT_EQ(call.flags, flags);
}

inline constexpr int StopBox = 0x10;
inline constexpr int QuestionBox = 0x123;

// A search for a key no row holds, with SearchFound still set by an earlier
// search: the page must clear it itself, report `message` and blank every
// one of `fields`.
inline void ExpectSearchMiss(ScriptedInteraction& ui, TButton* search, const std::vector<TEdit*>& fields,
                             const std::string& key, const std::string& message) {
    ui.messageBoxes.clear();
    SearchFound = 1;
    AnswerSearch(ui, key);
    ui.messageBoxAnswers.push_back(IDOK);

    search->Click();

    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    ExpectMessage(ui.messageBoxes[0], message, "Suche", StopBox);
    EXPECT_EQ(FieldTexts(fields), std::vector<std::string>(fields.size(), " "));
}

// The window as it stands while data are entered: the pages shown, the
// four tool buttons off. Clears the recorded message boxes, so that the next
// Abbrechen's question is the first.
inline void EnterInputMode(ScriptedInteraction& ui, TForm1* form) {
    ui.messageBoxes.clear();
    form->PageControl1->Visible = true;
    for (TToolButton* b : {form->ToolButton1, form->ToolButton2, form->ToolButton3, form->ToolButton4})
        b->Enabled = false;
}

// After an Abbrechen: left, the pages are hidden and the tool buttons on
// again; not left, the window stays as EnterInputMode set it.
inline void ExpectInputModeLeft(const TForm1* form, bool left) {
    EXPECT_EQ(form->PageControl1->Visible.Get(), !left);
    for (TToolButton* b : {form->ToolButton1, form->ToolButton2, form->ToolButton3, form->ToolButton4})
        EXPECT_EQ(b->Enabled.Get(), left);
}
