// "Berechnung": converts the network file, runs the console solver in the
// working folder and shows its report in a new results viewer.
#include "main_window.h"
#include "results_viewer.h"
#include "separator_conversion.h"
#include "solver_program.h"

#include <QDir>
#include <memory>

void TForm1::Berechnung1Click(TObject*) {
    ConvertInputFile(this, cmCalculate);

    const AnsiString workingFolder = QDir::currentPath().toStdString();
    const AnsiString solver = FindSolverProgram(Application->ExeName, workingFolder);
    if (solver.empty()) {
        Application->MessageBox("Das Rechenprogramm " + SolverProgramName() +
                                    " wurde weder im Programmordner noch im Suchpfad gefunden.\n"
                                    "Die Berechnung wurde nicht ausgeführt.",
                                "Fehler", MB_ICONSTOP);
    } else {
        // The exit status is not looked at: the report tells what happened.
        Application->RunProgram(ProgramRun{solver, workingFolder});
    }

    // The viewer lives for this one showing; Form5 names it only meanwhile.
    struct ViewerPointer {
        ~ViewerPointer() { Form5 = nullptr; }
    } forgetViewer;
    std::unique_ptr<TForm5> viewer(new TForm5(Application));
    Form5 = viewer.get();
    viewer->ShowModal();
}
