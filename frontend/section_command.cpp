#include "main_window.h"

void TForm1::Lngsschnitt1Click(TObject*) {}
