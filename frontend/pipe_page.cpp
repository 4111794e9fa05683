#include "main_window.h"

void TForm1::Hinzu1Click(TObject*) {}
void TForm1::Entfern1Click(TObject*) {}
void TForm1::Suche1Click(TObject*) {}
void TForm1::Weiter1Click(TObject*) {}
void TForm1::Abbrechen1Click(TObject*) {}
