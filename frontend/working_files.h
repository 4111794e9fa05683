// The fixed names of the files the front end exchanges with the solver; they
// are resolved in the working folder, the one the front end was started in.
#pragma once

#include "ansistring.h"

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

// A project folder is not ours: a link planted under the name of a file the
// front end writes must not make it overwrite what the link points to, and
// a pipe or device there must not make a write hang or go elsewhere. Raises
// the file-creation error for name when a symbolic link (dangling or not),
// a pipe, a socket or a device stands there. A missing file and a regular
// file pass; so does a folder, which no write can open anyway and whose
// failure the writer reports in its own words.
void RefuseUnsafe(const AnsiString& name);
}  // namespace WorkingFiles
