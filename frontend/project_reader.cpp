#include "main_window.h"

void TForm1::Projekt2Click(TObject*) {}
