// File names and what the file system says about them.
#pragma once

#include "ansistring.h"

#include <ctime>
#include <optional>
#include <sys/types.h>
#include <vector>

// Folder part of a path including its trailing separator ("" when none).
AnsiString ExtractFilePath(const AnsiString& fileName);
// The name without its folder part.
AnsiString ExtractFileName(const AnsiString& fileName);
// Something other than a folder stands under that name (links followed).
bool FileExists(const AnsiString& fileName);
// The process's current folder, as a full path.
AnsiString GetCurrentDir();
bool IsAbsolutePath(const AnsiString& path);
// The name inside the folder, with "." and ".." steps and doubled
// separators taken out.
AnsiString JoinPath(const AnsiString& folder, const AnsiString& name);
// A file (not a folder) the user may run.
bool IsExecutableFile(const AnsiString& path);
// Both name one existing folder, however they spell it (links resolved).
bool IsSameFolder(const AnsiString& a, const AnsiString& b);
// The folders of the search path (PATH) in order, empty entries left out.
std::vector<AnsiString> SearchPathFolders();

// What identifies one writing of a file: a program that writes a file anew
// changes at least its change time, even when the text is the same as before.
struct FileStamp {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;
    timespec changed;
};
bool operator==(const FileStamp& a, const FileStamp& b);
// The stamp of the file the name leads to; none when there is no such file.
std::optional<FileStamp> StampOf(const AnsiString& name);
