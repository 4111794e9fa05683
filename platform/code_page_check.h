// Text about to be written in the Windows code page: a character the code
// page cannot hold would become "?" in the file. The user is told which
// characters and where before anything is written, and chooses.
#pragma once

#include "ansistring.h"

#include <string>
#include <vector>

class CodePageCheck {
public:
    // Notes the characters of the text that the code page cannot hold; the
    // place ("Zeile 3", a table cell) names where the text stands.
    void Look(const std::string& text, const AnsiString& place);
    bool FoundNone() const { return places_.empty(); }
    // True when nothing would be lost, or when the user answers "Ja" to the
    // question that names the characters; "Nein", the default, writes
    // nothing.
    bool MayWrite() const;

private:
    AnsiString Question() const;

    std::vector<char32_t> characters_;  // each once, as first met
    std::vector<AnsiString> places_;
};

class TStrings;

// The lines of a text view, about to be saved: true when all can be written,
// or when the user agrees that the characters the code page lacks become
// "?".
bool MayWriteLines(const TStrings& lines);
