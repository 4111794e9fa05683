#include "text_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace tovikal {

std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list sizing;
    va_copy(sizing, args);
    const int length = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    std::string text;
    if (length > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(args);
    return text;
}

std::string ToCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

namespace {

// Opens only a regular file: a symbolic link (even a dangling one) or a
// directory, FIFO or device in its place is refused, so that nothing is
// ever written through a planted link. A FIFO is opened without waiting
// for a reader; it is then refused like any other file that is not regular.
int OpenRegularFileForWriting(const char* path, int flags) {
    const int fd = open(path, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | flags, 0666);
    if (fd < 0) return -1;
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

FileWrite WriteWithFlags(const char* path, int flags, bool truncate, std::string_view text) {
    const int fd = OpenRegularFileForWriting(path, flags);
    if (fd < 0) return FileWrite::NotCreated;
    // Emptied only once it is known to be a regular file.
    if (truncate && ftruncate(fd, 0) != 0) {
        close(fd);
        return FileWrite::NotCreated;
    }
    // The bytes go straight to the file, with no buffer of our own left to
    // flush: a full disk or a file-size limit shows in a write, or at the
    // latest in the close.
    const bool written = WriteAll(fd, ToCrLf(text));
    const bool closed = close(fd) == 0;
    return written && closed ? FileWrite::Done : FileWrite::NotWritten;
}

}  // namespace

FileWrite WriteTextFile(const char* path, std::string_view text) { return WriteWithFlags(path, 0, true, text); }

FileWrite AppendTextFile(const char* path, std::string_view text) { return WriteWithFlags(path, O_APPEND, false, text); }

std::string OutputFailure(const char* path, FileWrite failure) {
    return Format("***  Abbruch: Datei %s kann nicht %s werden", path,
                  failure == FileWrite::NotCreated ? "erstellt" : "geschrieben");
}

}  // namespace tovikal
