// "Berechnung": converts the network file, runs the console solver in the
// working folder and shows its report in a new results viewer.
#include "main_window.h"
#include "results_viewer.h"
#include "separator_conversion.h"
#include "solver_program.h"
#include "working_files.h"

#include <optional>
#include <sys/stat.h>

namespace {

// What identifies one writing of a file: a solver that writes its report
// anew changes at least its change time, even when the text is the same as
// the last run's.
struct FileStamp {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;
    timespec changed;
};

bool operator==(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool operator==(const FileStamp& a, const FileStamp& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modified == b.modified &&
           a.changed == b.changed;
}

std::optional<FileStamp> StampOf(const char* name) {
    struct stat info {};
    if (::stat(name, &info) != 0) return std::nullopt;
    return FileStamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

}  // namespace

void TForm1::Berechnung1Click(TObject*) {
    // The solver reads decimal points only: on a network that kept its
    // commas it would compute wrong numbers that look like a result.
    if (!ConvertInputFile(this, cmCalculate)) return;

    const AnsiString workingFolder = GetCurrentDir();
    const AnsiString solver = FindSolverProgram(Application->ExeName, workingFolder);
    if (solver.empty()) {
        Application->MessageBox("Das Rechenprogramm " + SolverProgramName() +
                                    " wurde weder im Programmordner noch im Suchpfad gefunden.\n"
                                    "Die Berechnung wurde nicht ausgeführt.",
                                "Fehler", MB_ICONSTOP);
        return;
    }

    // A failed run shows its own output in the console window; what it
    // left behind is looked at only to tell whether there is a report of
    // this run at all.
    const std::optional<FileStamp> before = StampOf(WorkingFiles::Report);
    Application->RunProgram(ProgramRun{solver, workingFolder});
    const std::optional<FileStamp> after = StampOf(WorkingFiles::Report);
    if (!after || after == before) {
        Application->MessageBox("Die Berechnung hat keinen Bericht ausgabe.aus geschrieben.\n"
                                "Es gibt keine Ergebnisse zum Anzeigen.",
                                "Fehler", MB_ICONSTOP);
        return;
    }

    // The viewer lives for this one showing; Form5 names it only meanwhile.
    ShowModalForOneUse(Form5);
}
