// "Berechnung": converts the network file, runs the console solver in the
// working folder and shows its report in a new results viewer.
#include "files.h"
#include "main_window.h"
#include "results_viewer.h"
#include "separator_conversion.h"
#include "solver_program.h"
#include "working_files.h"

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
