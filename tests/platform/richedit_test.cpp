/*
 * Tests a rich edit's Lines over a QPlainTextEdit. Loading splits at CR LF, LF or the end of the
 * file and keeps every other byte. Saving ends each line with CR LF. A failed load throws and
 * leaves the text as it was. Text typed into the editor shows up in Lines, and Clear and Add reach
 * the editor.
 */
#include "scripted_interaction.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class RichEditTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TRichEdit* view = new TRichEdit(form.get());
    std::string path(const char* name) { return dir.filePath(name).toStdString(); }
    std::string bytes(const std::string& file) {
        QFile f(QString::fromStdString(file));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll().toStdString();
    }
};

TEST_F(RichEditTest, LoadAndSaveKeepEveryByte) {
    std::string all;
    // Every byte value except the two line-break bytes, so only the breaks added below split
    // lines.
    for (int b = 0; b < 256; ++b)
        if (b != '\n' && b != '\r') all += static_cast<char>(b);
    {
        QFile f(QString::fromStdString(path("in.aus")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One line ends with CR LF, one with LF alone, and the last has no break.
        f.write(QByteArray::fromStdString(all + "\r\nzwei\nletzte"));
    }
    view->Lines->LoadFromFile(path("in.aus"));
    EXPECT_EQ(view->Lines->Count(), 3);
    EXPECT_EQ((*view->Lines)[1], "zwei");
    view->Lines->SaveToFile(path("out.aus"));
    // Every line, including the last, is written back with CR LF.
    EXPECT_EQ(bytes(path("out.aus")), all + "\r\nzwei\r\nletzte\r\n");
}

TEST_F(RichEditTest, FailedLoadKeepsTheTextAndTypedTextBecomesLines) {
    view->Lines->SetText("RichEdit1");
    EXPECT_THROW(view->Lines->LoadFromFile(path("fehlt.aus")), EFOpenError);
    // Text ends even the only line with CR LF.
    EXPECT_EQ(view->Lines->Text(), "RichEdit1\r\n");

    auto* editor = static_cast<QPlainTextEdit*>(view->Widget());
    editor->moveCursor(QTextCursor::End);
    editor->insertPlainText("\nneu");
    EXPECT_EQ(view->Lines->Text(), "RichEdit1\r\nneu\r\n");

    view->Clear();
    EXPECT_EQ(view->Lines->Count(), 0);
    view->Lines->Add("a");
    view->Lines->Add("");
    view->Lines->Add("c");
    EXPECT_EQ(view->Lines->Text(), "a\r\n\r\nc\r\n");
    // The editor joins lines with LF alone and has no trailing break.
    EXPECT_EQ(editor->toPlainText(), "a\n\nc");
}

}  // namespace
