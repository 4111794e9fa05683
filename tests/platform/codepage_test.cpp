#include "ui.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

std::string AllBytesExceptLineEnds() {
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        if (b != '\n' && b != '\r') bytes += static_cast<char>(b);
    return bytes;
}

std::string ReadBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
}

void WriteBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

TEST(CodePage, EveryByteSurvivesTheRoundTrip) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(byte)), byte) << "byte " << b;
    }
    EXPECT_EQ(Cp1252ToUtf8("\x80\xE4\x81"), "€ä\u0081");
    EXPECT_EQ(Utf8ToCp1252("ÄÖÜß€"), "\xC4\xD6\xDC\xDF\x80");
    EXPECT_EQ(Utf8ToCp1252("日本\u0080"), "???");  // no place in the code page
    EXPECT_EQ(Utf8ToCp1252("\xFF\xC3"), "??");      // broken UTF-8
}

TEST(CodePage, FilesRoundTripWithCrLfAndLfIsReadToo) {
    QTemporaryDir dir;
    const QString path = dir.filePath("alle.txt");
    const std::string bytes = AllBytesExceptLineEnds();
    WriteBytes(path, bytes + "\r\nzweite\r\n\r\nletzte ohne Ende");

    const std::vector<std::string> lines = ReadTextLines(path.toStdString());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "zweite");
    EXPECT_EQ(lines[2], "");
    WriteTextLines(path.toStdString(), lines);
    EXPECT_EQ(ReadBytes(path), bytes + "\r\nzweite\r\n\r\nletzte ohne Ende\r\n");

    WriteBytes(path, "a\nb\r\nc\rd\n");
    EXPECT_EQ(ReadTextLines(path.toStdString()), (std::vector<std::string>{"a", "b", "c\rd"}));
}

TEST(CodePage, FileErrorsNameTheFileAndLeaveTheOldFile) {
    QTemporaryDir dir;
    const std::string missing = dir.filePath("fehlt.aus").toStdString();
    try {
        ReadTextLines(missing);
        ADD_FAILURE() << "no error";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.Message, "Datei " + missing + " kann nicht geöffnet werden");
    }
    EXPECT_THROW(ReadTextLines(dir.path().toStdString()), EFOpenError);

    const std::string inMissingFolder = dir.filePath("nicht/da.aus").toStdString();
    try {
        WriteTextLines(inMissingFolder, {"x"});
        ADD_FAILURE() << "no error";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message, "Datei " + inMissingFolder + " kann nicht erstellt werden");
    }

    if (geteuid() == 0) return;  // file permissions do not hold for root
    const QString kept = dir.filePath("alt.aus");
    WriteBytes(kept, "alt\r\n");
    QFile::setPermissions(kept, QFileDevice::ReadOwner);
    EXPECT_THROW(WriteTextLines(kept.toStdString(), {"neu"}), EFCreateError);
    EXPECT_EQ(ReadBytes(kept), "alt\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"alt.aus"});  // no temporary left behind
}

}  // namespace
