// Rewrites the network file "eingabe.dat" with the other decimal separator:
// the grids hold decimal commas, the solver and every project file decimal
// points. The text goes through the scratch copy "ein2.dat" and the main
// window's hidden text view, which holds the converted text afterwards.
#pragma once

#include <istream>
#include <ostream>

class TForm1;

enum ConvertMode {
    cmSaveProject = 1,  // comma to point; also saves the project file chosen in SaveDialog2
    cmLoadProject = 2,  // point to comma
    cmCalculate = 3,    // comma to point
};

// lo <= c <= hi, the characters compared as signed 8-bit values.
bool InRange(char lo, char c, char hi);
// Only the ten ASCII digits.
bool IsDigit(char c);

// Copies in to out byte for byte. A source separator with a digit of the
// input on at least one side becomes the target separator; every other
// byte, any other source separator included, is copied unchanged, so the
// output has as many bytes as the input. A write failure is shown to the
// user and ends the copy; the result tells whether the whole input was
// written.
bool ConvertSeparators(std::istream& in, std::ostream& out, ConvertMode mode);

// Converts "eingabe.dat" in the working folder. When either file cannot be
// opened, something other than a regular file stands under either name, or
// the copy fails, the user is told, "eingabe.dat" and the project file are
// left as they were and the result is false: the caller must not go on as
// if the network had been converted.
bool ConvertInputFile(TForm1* form, ConvertMode mode);
