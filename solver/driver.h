// One run of the console solver in the current directory: read
// "eingabe.dat", iterate, write "ausgabe.aus" and "graphein.dat".
#pragma once

namespace tovikal {

inline constexpr const char* NetworkFileName = "eingabe.dat";
inline constexpr const char* ReportFileName = "ausgabe.aus";
inline constexpr const char* SectionFileName = "graphein.dat";

inline constexpr int ExitNormal = 0;
inline constexpr int ExitFailure = 1;

// Runs the whole program; returns the exit status. Every stop is turned
// into its console text and report content here.
int RunTovikal();

}  // namespace tovikal
