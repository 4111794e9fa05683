// Finds the console solver that "Berechnung" runs.
#pragma once

#include "ansistring.h"

// The solver's file name on this system.
AnsiString SolverProgramName();

// The solver program beside the front end's own program file (frontEndProgram
// is its full path), else the first one along the search path. The working
// folder is never searched, also not when the search path names it or holds
// a relative entry: a project folder must not be able to plant the program
// that a calculation runs. Empty when there is none.
AnsiString FindSolverProgram(const AnsiString& frontEndProgram, const AnsiString& workingFolder);
