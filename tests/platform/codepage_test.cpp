/*
 * Converts between UTF-8 and the single-byte code page of Cp1252ToUtf8 and Utf8ToCp1252, and tests
 * the line-based file reading and writing built on it. Every byte value must survive a round trip.
 * Characters the code page cannot hold, and broken UTF-8, become "?". Files are written with CRLF
 * after each line and read with LF alone too. Open and create failures throw exceptions that name
 * the path and leave an existing file as it was. Replacing a file keeps its permission bits, and
 * as root its owner and group.
 */
#include "ui.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Yields 254 bytes: every value from 0 to 255 except LF and CR. They form one line with no break
// inside, and NUL and the high bytes come in the middle of it.
std::string AllBytesExceptLineEnds() {
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        if (b != '\n' && b != '\r') bytes += static_cast<char>(b);
    return bytes;
}

std::string ReadBytes(const QString& path) {
    QFile file(path);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void. On failure readAll gives an empty string, which then fails the caller's comparison.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
}

void WriteBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    // ASSERT_TRUE only returns from WriteBytes; the calling test goes on, and its later checks
    // fail on the missing content.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

TEST(CodePage, EveryByteSurvivesTheRoundTrip) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        // This includes bytes such as 0x81 that map to the control code point of the same value
        // rather than to a printable character, as the check below shows.
        EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(byte)), byte) << "byte " << b;
    }
    EXPECT_EQ(Cp1252ToUtf8("\x80\xE4\x81"), "€ä\u0081");
    EXPECT_EQ(Utf8ToCp1252("ÄÖÜß€"), "\xC4\xD6\xDC\xDF\x80");
    // One "?" per code point, not per UTF-8 byte: the two three-byte characters and the two-byte
    // U+0080 give three marks. U+0080 has no byte of its own, because 0x80 stands for €.
    EXPECT_EQ(Utf8ToCp1252("日本\u0080"), "???");  // no place in the code page
    // 0xFF is never valid UTF-8, and 0xC3 is a lead byte with nothing after it, so each gives one
    // "?".
    EXPECT_EQ(Utf8ToCp1252("\xFF\xC3"), "??");      // broken UTF-8
}

TEST(CodePage, FilesRoundTripWithCrLfAndLfIsReadToo) {
    QTemporaryDir dir;
    const QString path = dir.filePath("alle.txt");
    const std::string bytes = AllBytesExceptLineEnds();
    // Lines: the 254 bytes, "zweite", an empty line, and a last line with no line end.
    WriteBytes(path, bytes + "\r\nzweite\r\n\r\nletzte ohne Ende");

    const std::vector<std::string> lines = ReadTextLines(path.toStdString());
    // The empty line counts, and so does the last line without a line end: four in all.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "zweite");
    EXPECT_EQ(lines[2], "");
    WriteTextLines(path.toStdString(), lines);
    // Writing puts CRLF after every line, including the last, so the file gains a line end it did
    // not have.
    EXPECT_EQ(ReadBytes(path), bytes + "\r\nzweite\r\n\r\nletzte ohne Ende\r\n");

    WriteBytes(path, "a\nb\r\nc\rd\n");
    // LF alone ends a line, a lone CR stays inside its line, and the final LF adds no empty fourth
    // line.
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
    // A folder cannot be read as a text file either.
    EXPECT_THROW(ReadTextLines(dir.path().toStdString()), EFOpenError);

    const std::string inMissingFolder = dir.filePath("nicht/da.aus").toStdString();
    try {
        WriteTextLines(inMissingFolder, {"x"});
        ADD_FAILURE() << "no error";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message, "Datei " + inMissingFolder + " kann nicht erstellt werden");
    }

    // Root ignores the permission bits, so the protected write would succeed and the checks below
    // would not hold.
    if (geteuid() == 0) return;  // file permissions do not hold for root
    const QString kept = dir.filePath("alt.aus");
    WriteBytes(kept, "alt\r\n");
    // Read-only for the owner, so opening it for writing must fail.
    QFile::setPermissions(kept, QFileDevice::ReadOwner);
    EXPECT_THROW(WriteTextLines(kept.toStdString(), {"neu"}), EFCreateError);
    EXPECT_EQ(ReadBytes(kept), "alt\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"alt.aus"});  // no temporary left behind
}

// Replacing a file replaces its contents: its permission bits stay, and as
// root its owner and group too; a new file gets the mode the umask leaves.
// An ordinary user keeps the refusal of a write-protected file above.
TEST(CodePage, AReplacedFileKeepsItsModeAndOwner) {
    // Only root may chown a file to other ids and write a file that lacks owner write.
    const bool root = geteuid() == 0;
    // Someone else's file, as a colleague's project would be.
    constexpr uid_t kOtherUser = 4321;
    constexpr gid_t kOtherGroup = 4322;
    QTemporaryDir dir;
    for (const mode_t mode : {0444, 0640, 0604, 0755}) {
        // An ordinary user skips 0444; the test above covers its refusal.
        if (!root && !(mode & S_IWUSR)) continue;
        // The name carries the mode in octal, e.g. "netz-640.ein" for 0640.
        const QString path = dir.filePath(QStringLiteral("netz-%1.ein").arg(mode, 0, 8));
        WriteBytes(path, "alt\r\n");
        const std::string name = path.toStdString();
        ASSERT_EQ(::chmod(name.c_str(), mode), 0);
        if (root) {
            ASSERT_EQ(::chown(name.c_str(), kOtherUser, kOtherGroup), 0);
        }

        WriteTextLines(name, {"neu"});

        EXPECT_EQ(ReadBytes(path), "neu\r\n");
        struct stat after {};
        ASSERT_EQ(::stat(name.c_str(), &after), 0);
        // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type bits.
        EXPECT_EQ(after.st_mode & 07777, mode) << std::oct << mode;
        // Without root, the file stays with the user who created it.
        EXPECT_EQ(after.st_uid, root ? kOtherUser : geteuid());
        EXPECT_EQ(after.st_gid, root ? kOtherGroup : getegid());
    }

    // umask 027 clears group write and every bit for others; the check below expects 0640 under
    // it.
    const mode_t previousMask = ::umask(027);
    const std::string created = dir.filePath("neu.aus").toStdString();
    WriteTextLines(created, {"neu"});
    ::umask(previousMask);
    struct stat info {};
    ASSERT_EQ(::stat(created.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

}  // namespace
