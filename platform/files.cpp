/*
 * Answers questions about path names and files. Names are split at their last '/', and Qt's file
 * information tells existence, executability and canonical folders. The search path comes from the
 * PATH variable, and stat() gives a stamp that tells two writings of one file apart. The functions
 * share no state.
 */
#include "files.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <sys/stat.h>

namespace {

QString Q(const AnsiString& text) { return QString::fromStdString(text); }

}  // namespace

AnsiString ExtractFilePath(const AnsiString& fileName) {
    // Only '/' counts as a separator: for "dir/sub/a.txt" the slash is at 7 and the result is
    // "dir/sub/", separator kept.
    const std::size_t slash = fileName.rfind('/');
    if (slash == std::string::npos) return "";
    return AnsiString(fileName.substr(0, slash + 1));
}

AnsiString ExtractFileName(const AnsiString& fileName) {
    // Drops exactly the folder part's length, so a name without '/' comes back whole and "dir/"
    // gives "".
    return AnsiString(fileName.substr(ExtractFilePath(fileName).size()));
}

bool FileExists(const AnsiString& fileName) {
    const QFileInfo info(Q(fileName));
    return info.exists() && !info.isDir();
}

AnsiString GetCurrentDir() { return QDir::currentPath().toStdString(); }

// An empty path is turned down before Qt is asked.
bool IsAbsolutePath(const AnsiString& path) { return !path.empty() && QDir::isAbsolutePath(Q(path)); }

AnsiString JoinPath(const AnsiString& folder, const AnsiString& name) {
    return QDir::cleanPath(QDir(Q(folder)).filePath(Q(name))).toStdString();
}

bool IsExecutableFile(const AnsiString& path) {
    const QFileInfo info(Q(path));
    return info.isFile() && info.isExecutable();
}

bool IsSameFolder(const AnsiString& a, const AnsiString& b) {
    const QString canonicalA = QFileInfo(Q(a)).canonicalFilePath();
    // A name that does not exist has an empty canonical path, so two missing names never count as
    // the same folder.
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(Q(b)).canonicalFilePath();
}

std::vector<AnsiString> SearchPathFolders() {
    std::vector<AnsiString> folders;
    // Qt::SkipEmptyParts drops the empty entry in "a::b" or at either end.
    for (const QString& folder : qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders.push_back(folder.toStdString());
    return folders;
}

namespace {

// Both seconds and nanoseconds must agree.
bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

}  // namespace

bool operator==(const FileStamp& a, const FileStamp& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size && SameTime(a.modified, b.modified) &&
           SameTime(a.changed, b.changed);
}

std::optional<FileStamp> StampOf(const AnsiString& name) {
    struct stat info {};
    // Any failure of stat(), not only a missing name, gives no stamp; stat() follows symbolic
    // links.
    if (::stat(name.c_str(), &info) != 0) return std::nullopt;
    return FileStamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}
