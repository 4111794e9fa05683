#include "main_window.h"

void TForm1::Berechnung1Click(TObject*) {}
