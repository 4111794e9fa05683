#include "text_output.h"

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

bool WriteWithMode(const char* path, const char* mode, std::string_view text) {
    std::FILE* file = std::fopen(path, mode);
    if (file == nullptr) return false;
    const std::string bytes = ToCrLf(text);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

}  // namespace

bool WriteTextFile(const char* path, std::string_view text) { return WriteWithMode(path, "wb", text); }

bool AppendTextFile(const char* path, std::string_view text) { return WriteWithMode(path, "ab", text); }

}  // namespace tovikal
