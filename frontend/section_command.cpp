#include "main_window.h"
#include "section_chart.h"

// "Längsschnitt": a new longitudinal section window for this one use.
void TForm1::Lngsschnitt1Click(TObject*) {
    Form3 = new TForm3(Application);
    Form3->ShowModal();
    delete Form3;
    Form3 = nullptr;
}
