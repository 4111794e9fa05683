// The fixture of the front-end tests.
//
// Each test runs in a fresh, empty temporary folder that is the current
// directory for the test's life (the front end resolves its fixed file
// names there), with a ScriptedInteraction `ui` installed, and with the
// main window already built: `Form1 = new TForm1(Application)`, so its
// FormCreate has run. Message boxes, file dialogs, modal windows, help
// commands and program runs are answered from `ui` and recorded there.
//
// Afterwards every window the application gained during the test is deleted
// (the main window and whatever the handlers created), the global window
// pointers Form1 to Form5 and AboutBox1 are set back to nullptr, the previous
// current directory is restored and the folder is removed.
//
//   TEST_F(FrontEndTest, AddsAPipe) {
//       Type(Form1->Edit1, "1");
//       Form1->Hinzu1->Click();
//       EXPECT_EQ(Form1->StringGrid1->Cells[1][1], " ");
//   }
#pragma once

#include "main_window.h"
#include "scripted_interaction.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class FrontEndTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Types the text into the field character by character through its key
    // filter, as a user would. The text is UTF-8; each character arrives as
    // its byte in the Windows code page (so "ä" arrives as 0xE4).
    static void Type(TEdit* edit, const std::string& text);

    // Writes a file in the working folder: the UTF-8 text is stored in the
    // Windows code page, byte for byte otherwise (line ends as given).
    void WriteWorkingFile(const std::string& name, const std::string& text) const;
    // The bytes of a file in the working folder, undecoded ("" if missing).
    std::string ReadWorkingFile(const std::string& name) const;

    std::filesystem::path workDir;  // the temporary working folder
    ScriptedInteraction ui;

private:
    std::filesystem::path previousDir_;
    std::vector<TComponent*> windowsBefore_;
};
