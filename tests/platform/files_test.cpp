/*
 * Tests the path and file system helpers. It covers splitting the folder off a path, joining and
 * normalizing, telling absolute paths from relative ones, recognizing executable files, comparing
 * folders however they are spelled, and listing the entries of PATH. File system tests work in a
 * temporary folder named after the process id, created in SetUp and removed in TearDown.
 */
#include "ui.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(Files, PathsAreSplitAndJoinedByName) {
    // The folder part keeps its trailing slash; a name with no slash has an empty folder part.
    EXPECT_EQ(ExtractFilePath("/home/user/kaplo1"), "/home/user/");
    EXPECT_EQ(ExtractFilePath("/kaplo1"), "/");
    EXPECT_EQ(ExtractFilePath("Unbenannt.aus"), "");
    EXPECT_EQ(ExtractFilePath(""), "");

    EXPECT_EQ(JoinPath("/home/user/", "tovikal"), "/home/user/tovikal");
    // The doubled slash collapses, ".." removes "user" and "." is dropped.
    EXPECT_EQ(JoinPath("/home//user/../bin/.", "tovikal"), "/home/bin/tovikal");
    EXPECT_TRUE(IsAbsolutePath("/usr/bin"));
    EXPECT_FALSE(IsAbsolutePath("bin"));
    // "." is relative, like any path not starting with "/".
    EXPECT_FALSE(IsAbsolutePath("."));
    EXPECT_FALSE(IsAbsolutePath(""));
}

class FileSystemTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's folders.
    fs::path folder = fs::temp_directory_path() / ("kaplo_files_" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(folder / "bin"); }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(FileSystemTest, OnlyAnExecutableFileIsAProgram) {
    const fs::path program = folder / "bin" / "tovikal";
    const fs::path text = folder / "bin" / "liesmich";
    std::ofstream(program) << "#!/bin/sh\n";
    std::ofstream(text) << "Text\n";
    // Only the script gets the execute bit; the text file keeps the default mode of a new file.
    fs::permissions(program, fs::perms::owner_all);
    EXPECT_TRUE(IsExecutableFile(program.string()));
    EXPECT_FALSE(IsExecutableFile(text.string()));
    EXPECT_FALSE(IsExecutableFile((folder / "bin").string()));  // a folder is none
    // A missing file gives false rather than an error.
    EXPECT_FALSE(IsExecutableFile((folder / "fehlt").string()));
}

TEST_F(FileSystemTest, AFolderIsTheSameHoweverItIsSpelled) {
    // "verweis" is a symbolic link to "bin", a second spelling of the same folder.
    fs::create_directory_symlink(folder / "bin", folder / "verweis");
    EXPECT_TRUE(IsSameFolder((folder / "bin").string(), (folder / "verweis").string()));
    EXPECT_TRUE(IsSameFolder((folder / "bin" / ".." / "bin").string(), (folder / "bin").string()));
    EXPECT_FALSE(IsSameFolder(folder.string(), (folder / "bin").string()));
    // A folder that does not exist is not the same as itself, even under identical spelling.
    EXPECT_FALSE(IsSameFolder((folder / "fehlt").string(), (folder / "fehlt").string()));
}

TEST(Files, SearchPathLeavesOutEmptyEntries) {
    const char* saved = std::getenv("PATH");
    const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
    // The doubled and trailing colons make empty entries. The relative entry is kept, and the
    // order stays as given.
    setenv("PATH", "/usr/bin::relativ:/bin:", 1);
    EXPECT_EQ(SearchPathFolders(), (std::vector<AnsiString>{"/usr/bin", "relativ", "/bin"}));
    // The EXPECT above does not abort the test on failure, so PATH is always put back, or unset if
    // it had not been set.
    if (previous) setenv("PATH", previous->c_str(), 1);
    else unsetenv("PATH");
}

}  // namespace
