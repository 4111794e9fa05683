/*
 * Finds the solver to run: beside the front end's program when that path is absolute, otherwise
 * the first executable along the search path.
 */
#include "solver_program.h"

#include "files.h"

AnsiString SolverProgramName() {
#ifdef _WIN32
    return "tovikal.exe";
#else
    return "tovikal";
#endif
}

AnsiString FindSolverProgram(const AnsiString& frontEndProgram, const AnsiString& workingFolder) {
    const AnsiString name = SolverProgramName();

    if (IsAbsolutePath(frontEndProgram)) {
        const AnsiString beside = JoinPath(ExtractFilePath(frontEndProgram), name);
        if (IsExecutableFile(beside)) return beside;
    }

    for (const AnsiString& folder : SearchPathFolders()) {
        // Relative entries would resolve against the working folder, so they are skipped along
        // with it.
        if (!IsAbsolutePath(folder) || IsSameFolder(folder, workingFolder)) continue;
        const AnsiString candidate = JoinPath(folder, name);
        if (IsExecutableFile(candidate)) return candidate;
    }
    return {};
}
