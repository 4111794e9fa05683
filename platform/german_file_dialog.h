// Qt's file dialog as a German desktop shows it, on any host: German words
// and mnemonics, sizes and dates of the file list in German, and columns of
// the details view that show their texts whole.
#pragma once

class QFileDialog;

// Call before the dialog is shown; saving picks the accept button's word.
void MakeFileDialogGerman(QFileDialog& dialog, bool saving);
