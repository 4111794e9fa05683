#include "codepage.h"

#include "exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <array>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Code points of the bytes 0x80..0x9F; the five bytes the code page leaves
// undefined keep their own value as a C1 control character.
constexpr std::array<char32_t, 32> kHighControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CodePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHighControlBlock[byte - 0x80];
    return byte;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The byte for a code point, or -1 when the code page has none.
int ByteOf(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < kHighControlBlock.size(); ++i)
        if (kHighControlBlock[i] == cp) return static_cast<int>(0x80 + i);
    return -1;
}

// Decodes one UTF-8 sequence at text[i]; advances i. Malformed input gives
// U+FFFD for one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t cp = 0;
    if (lead < 0x80) { ++i; return lead; }
    if ((lead & 0xE0) == 0xC0) { length = 2; cp = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { length = 3; cp = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { length = 4; cp = lead & 0x07; }
    else { ++i; return 0xFFFD; }
    if (i + length > text.size()) { ++i; return 0xFFFD; }
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) { ++i; return 0xFFFD; }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += length;
    return cp;
}

// What a replaced file was: its permission bits, owner and group.
std::optional<struct stat> AttributesOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return info;
}

// Replacing a file replaces its contents only: the new file, still under its
// temporary name, gets the old one's owner and group where the process may
// set them, and then its permission bits (a change of owner clears the
// set-id bits, so those come last). A set-id bit whose owner or group could
// not be kept is dropped, so that no one gains another's rights.
void KeepAttributes(int descriptor, const struct stat& old) {
    mode_t mode = old.st_mode & 07777;
    if (::fchown(descriptor, old.st_uid, old.st_gid) != 0) {
        mode &= ~static_cast<mode_t>(S_ISUID);
        // An ordinary user may still keep a group that is one of the user's own.
        if (::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid) != 0) mode &= ~static_cast<mode_t>(S_ISGID);
    }
    ::fchmod(descriptor, mode);
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char c : bytes) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const int byte = ByteOf(NextCodePoint(text, i));
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

std::vector<char32_t> CharactersOutsideCp1252(std::string_view text) {
    std::vector<char32_t> outside;
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t cp = NextCodePoint(text, i);
        if (ByteOf(cp) < 0) outside.push_back(cp);
    }
    return outside;
}

std::string Utf8Of(char32_t character) {
    std::string out;
    AppendUtf8(out, character);
    return out;
}

std::vector<std::string> SplitTextLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool terminated = end != std::string_view::npos;
        if (!terminated) end = text.size();
        std::size_t lineEnd = end;
        if (terminated && lineEnd > start && text[lineEnd - 1] == '\r') --lineEnd;
        lines.emplace_back(text.substr(start, lineEnd - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> ReadTextLines(const std::string& fileName) {
    const QString path = QString::fromStdString(fileName);
    QFile file(path);
    if (fileName.empty() || QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        throw EFOpenError(fileName);
    const QByteArray content = file.readAll();
    std::vector<std::string> lines =
        SplitTextLines(std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
    for (std::string& line : lines) line = Cp1252ToUtf8(line);
    return lines;
}

void WriteTextLines(const std::string& fileName, const std::vector<std::string>& lines) {
    const QString path = QString::fromStdString(fileName);
    const QFileInfo info(path);
    // A file that exists but may not be written is refused rather than
    // replaced behind its protection.
    if (fileName.empty() || info.isDir() || (info.exists() && !info.isWritable())) throw EFCreateError(fileName);
    const std::optional<struct stat> replaced = AttributesOf(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw EFCreateError(fileName);
    std::string content;
    for (const std::string& line : lines) {
        content += Utf8ToCp1252(line);
        content += "\r\n";
    }
    if (file.write(content.data(), static_cast<qint64>(content.size())) != static_cast<qint64>(content.size()) ||
        !file.flush())
        throw EFCreateError(fileName);
    // A new file gets the usual mode, which the process's umask decides.
    if (replaced) KeepAttributes(file.handle(), *replaced);
    if (!file.commit()) throw EFCreateError(fileName);
}
