// Runs a console program without a shell in a window of ours that shows its
// output, and waits for it to end.
#pragma once

#include "interaction.h"

int RunProgramInConsole(const ProgramRun& run);
