// The class library's exceptions, with their German messages.
#pragma once

#include "ansistring.h"

#include <exception>

class Exception : public std::exception {
public:
    explicit Exception(AnsiString message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }
    AnsiString Message;
};

// "'%s' ist kein gültiger Integerwert" / "'%s' ist kein gültiger Gleitkommawert"
class EConvertError : public Exception {
public:
    using Exception::Exception;
    static EConvertError NotAnInteger(const AnsiString& text);
    static EConvertError NotAFloat(const AnsiString& text);
};

// "Datei %s kann nicht geöffnet werden"
class EFOpenError : public Exception {
public:
    explicit EFOpenError(const AnsiString& fileName);
};

// "Datei %s kann nicht erstellt werden"
class EFCreateError : public Exception {
public:
    explicit EFCreateError(const AnsiString& fileName);
};

// "Der Index der Liste überschreitet das Maximum (%d)"
class EStringListError : public Exception {
public:
    explicit EStringListError(int index);
};
