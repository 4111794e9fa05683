/*
 * Collects the characters that Windows-1252 cannot hold from texts about to be written, along with
 * the places they stand in, and asks the user whether to write anyway. Look is called once per
 * text; MayWrite then asks only if something was found. MayWriteLines does this for the lines of a
 * text view.
 */
#include "code_page_check.h"

#include "application.h"
#include "codepage.h"
#include "richedit.h"

#include <algorithm>
#include <cstdio>

namespace {

// A long list is cut short: the question must still fit on the screen.
constexpr std::size_t kCharactersNamed = 10;
constexpr std::size_t kPlacesNamed = 5;

constexpr int kQuestionFlags = MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2;  // Enter must not lose a character
const char* const kCaption = "Zeichen nicht speicherbar";

// "Δ" (U+0394): the code point tells apart characters that look alike or
// show nothing at all.
AnsiString Named(char32_t character) {
    char codePoint[16];
    std::snprintf(codePoint, sizeof codePoint, "U+%04X", static_cast<unsigned>(character));
    return "\"" + Utf8Of(character) + "\" (" + codePoint + ")";
}

}  // namespace

void CodePageCheck::Look(const std::string& text, const AnsiString& place) {
    const std::vector<char32_t> outside = CharactersOutsideCp1252(text);
    if (outside.empty()) return;
    places_.push_back(place);
    for (char32_t character : outside)
        if (std::find(characters_.begin(), characters_.end(), character) == characters_.end())
            characters_.push_back(character);
}

AnsiString CodePageCheck::Question() const {
    // The wording follows the count of distinct characters, not places.
    const bool one = characters_.size() == 1;
    AnsiString text = one ? "Das Zeichen " : "Die Zeichen ";
    for (std::size_t i = 0; i < std::min(characters_.size(), kCharactersNamed); ++i)
        text += (i ? ", " : "") + Named(characters_[i]);
    // With 13 characters, ten are named, then " und 3 weitere".
    if (characters_.size() > kCharactersNamed)
        text += " und " + std::to_string(characters_.size() - kCharactersNamed) + " weitere";
    text += one ? " kommt im Zeichensatz Windows-1252 nicht vor.\n" : " kommen im Zeichensatz Windows-1252 nicht vor.\n";
    text += one ? "Es steht in:\n" : "Sie stehen in:\n";
    for (std::size_t i = 0; i < std::min(places_.size(), kPlacesNamed); ++i) text += places_[i] + "\n";
    // With 7 places, five are listed, then "und 2 weiteren Stellen".
    if (places_.size() > kPlacesNamed)
        text += "und " + std::to_string(places_.size() - kPlacesNamed) +
                (places_.size() - kPlacesNamed == 1 ? " weiteren Stelle\n" : " weiteren Stellen\n");
    text += one ? "Beim Speichern würde es als \"?\" geschrieben.\n\nTrotzdem speichern?"
                : "Beim Speichern würde jedes als \"?\" geschrieben.\n\nTrotzdem speichern?";
    return text;
}

bool CodePageCheck::MayWrite() const {
    // The box appears only when something would be lost, and only "Ja" allows writing.
    return FoundNone() || Application->MessageBox(Question(), kCaption, kQuestionFlags) == IDYES;
}

bool MayWriteLines(const TStrings& lines) {
    CodePageCheck check;
    // Lines are named from one for the user: index 0 becomes "Zeile 1".
    for (int i = 0; i < lines.Count(); ++i) check.Look(lines[i], "Zeile " + std::to_string(i + 1));
    return check.MayWrite();
}
