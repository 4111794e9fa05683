// Runs a console program without a shell in a window of ours that shows its
// output, and waits for it to end.
//
// The program runs with the given working folder as its current folder. Its
// standard output and error appear in a console window that blocks the
// application's other windows while the program runs and closes when the
// program ends. A key pressed in that window is written to the program's
// standard input, so a program that waits for a key (reading one byte) goes
// on once the user has pressed one; closing the window counts as a key.
// When the program ends with a status other than 0 or crashes, the window
// stays open with its output and a line asking for a key, until a key is
// pressed or the window is closed - unless the user has already pressed a
// key after the program's last output (the program waited for it itself).
#pragma once

#include "interaction.h"

// Object name of the console window while it is shown.
inline constexpr const char* ConsoleWindowName = "ConsoleWindow";

// The program's exit status, or -1 when it could not be started or crashed.
int RunProgramInConsole(const ProgramRun& run);
