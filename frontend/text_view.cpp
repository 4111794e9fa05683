#include "main_window.h"

void TForm1::Dat(TObject*) {}
void TForm1::DateiOeffnenExecute(TObject*) {}
void TForm1::DateiSpeichernExecute(TObject*) {}
void TForm1::DateiSpeichernUnterExecute(TObject*) {}
void TForm1::ToolButton10Click(TObject*) {}
void TForm1::HilfeInfoExecute(TObject*) {}
