#include "main_window.h"

void TForm1::Hinzu2Click(TObject*) {}
void TForm1::Entfern2Click(TObject*) {}
void TForm1::Suche2Click(TObject*) {}
void TForm1::Weiter2Click(TObject*) {}
void TForm1::Abbrechen2Click(TObject*) {}
void TForm1::Button1Click(TObject*) {}
