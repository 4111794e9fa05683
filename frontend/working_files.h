// The fixed names of the files the front end exchanges with the solver; they
// are resolved in the working folder, the one the front end was started in.
#pragma once

namespace WorkingFiles {
// The network the solver reads: written by "Fertigstellen", a project copy
// after "Projekt".
inline constexpr const char* Network = "eingabe.dat";
// The scratch copy of the decimal separator conversion.
inline constexpr const char* ConversionScratch = "ein2.dat";
// The solver's report.
inline constexpr const char* Report = "ausgabe.aus";
// The solver's node heads for the longitudinal section.
inline constexpr const char* SectionHeads = "graphein.dat";
}  // namespace WorkingFiles
