/*
 * Builds the German messages for the conversion, file and string-list exceptions by joining the
 * offending text, file name or index into fixed sentences; Exception keeps the result in Message,
 * which what() returns.
 */
#include "exceptions.h"

#include <string>

EConvertError EConvertError::NotAnInteger(const AnsiString& text) {
    return EConvertError(AnsiString("'" + text + "' ist kein gültiger Integerwert"));
}

EConvertError EConvertError::NotAFloat(const AnsiString& text) {
    return EConvertError(AnsiString("'" + text + "' ist kein gültiger Gleitkommawert"));
}

EFOpenError::EFOpenError(const AnsiString& fileName)
    : Exception(AnsiString("Datei " + fileName + " kann nicht geöffnet werden")) {}

EFCreateError::EFCreateError(const AnsiString& fileName)
    : Exception(AnsiString("Datei " + fileName + " kann nicht erstellt werden")) {}

// std::to_string writes the index in decimal, so index 7 ends the message with "(7)".
EStringListError::EStringListError(int index)
    : Exception(AnsiString("Der Index der Liste überschreitet das Maximum (" + std::to_string(index) + ")")) {}
