#include "main_window.h"

void TForm1::Hinzu3Click(TObject*) {}
void TForm1::Entfern3Click(TObject*) {}
void TForm1::Suche3Click(TObject*) {}
void TForm1::Abbrechen3Click(TObject*) {}
