#include "main_window.h"
#include "section_chart.h"

// "Längsschnitt": a new longitudinal section window for this one use.
void TForm1::Lngsschnitt1Click(TObject*) {
    ShowModalForOneUse(Form3);
}
