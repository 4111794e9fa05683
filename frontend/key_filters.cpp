#include "main_window.h"

// The rules look only at the typed character, never at the field's text or
// the caret, so a comma may come first, last or twice; the separator
// conversion of the network file turns a comma beside a digit into a point
// and leaves any other for the solver to name in its input error. Backspace arrives as a character too, but it types nothing: it
// deletes, as in every text field, so that a wrong digit or the "---" a
// search puts into a field can be taken back. Enter and Escape are refused
// like everything else outside the rule.

namespace {

bool Deletes(char key) { return key == '\b'; }

}  // namespace

void IntegerKeyFilter(char& Key) {
    if ((Key < '0' || Key > '9') && !Deletes(Key)) Key = '\0';
}

void DecimalKeyFilter(char& Key) {
    if ((Key < '0' || Key > '9') && Key != ',' && !Deletes(Key)) Key = '\0';
}

// Page "Rohr"
void TForm1::Edit1KeyPress(TObject*, char& Key) { IntegerKeyFilter(Key); }
void TForm1::Edit2KeyPress(TObject*, char& Key) { IntegerKeyFilter(Key); }
void TForm1::Edit3KeyPress(TObject*, char& Key) { IntegerKeyFilter(Key); }
void TForm1::Edit4KeyPress(TObject*, char& Key) { IntegerKeyFilter(Key); }
void TForm1::Edit5KeyPress(TObject*, char& Key) { DecimalKeyFilter(Key); }
void TForm1::Edit6KeyPress(TObject*, char& Key) { DecimalKeyFilter(Key); }
void TForm1::Edit7KeyPress(TObject*, char& Key) { DecimalKeyFilter(Key); }

// Page "Pumpe"
void TForm1::Edit8KeyPress(TObject*, char& Key) { IntegerKeyFilter(Key); }
void TForm1::Edit9KeyPress(TObject*, char& Key) { IntegerKeyFilter(Key); }
void TForm1::Edit10KeyPress(TObject*, char& Key) { IntegerKeyFilter(Key); }
void TForm1::Edit11KeyPress(TObject*, char& Key) { IntegerKeyFilter(Key); }
void TForm1::h1KeyPress(TObject*, char& Key) { DecimalKeyFilter(Key); }
void TForm1::h2KeyPress(TObject*, char& Key) { DecimalKeyFilter(Key); }
void TForm1::h3KeyPress(TObject*, char& Key) { DecimalKeyFilter(Key); }
void TForm1::h4KeyPress(TObject*, char& Key) { DecimalKeyFilter(Key); }
void TForm1::h5KeyPress(TObject*, char& Key) { DecimalKeyFilter(Key); }
void TForm1::h6KeyPress(TObject*, char& Key) { DecimalKeyFilter(Key); }
void TForm1::h7KeyPress(TObject*, char& Key) { DecimalKeyFilter(Key); }
void TForm1::h8KeyPress(TObject*, char& Key) { DecimalKeyFilter(Key); }
void TForm1::Q1KeyPress(TObject*, char& Key) { DecimalKeyFilter(Key); }
void TForm1::Q2KeyPress(TObject*, char& Key) { DecimalKeyFilter(Key); }
void TForm1::Q3KeyPress(TObject*, char& Key) { DecimalKeyFilter(Key); }
void TForm1::Q4KeyPress(TObject*, char& Key) { DecimalKeyFilter(Key); }
void TForm1::Q5KeyPress(TObject*, char& Key) { DecimalKeyFilter(Key); }
void TForm1::Q6KeyPress(TObject*, char& Key) { DecimalKeyFilter(Key); }
void TForm1::Q7KeyPress(TObject*, char& Key) { DecimalKeyFilter(Key); }
void TForm1::Q8KeyPress(TObject*, char& Key) { DecimalKeyFilter(Key); }

// Page "Knoten"
void TForm1::Zeil3KeyPress(TObject*, char& Key) { IntegerKeyFilter(Key); }
void TForm1::KnotnumKeyPress(TObject*, char& Key) { IntegerKeyFilter(Key); }
void TForm1::DruckKeyPress(TObject*, char& Key) { DecimalKeyFilter(Key); }
void TForm1::ZugabeKeyPress(TObject*, char& Key) { DecimalKeyFilter(Key); }
void TForm1::EntnahmeKeyPress(TObject*, char& Key) { DecimalKeyFilter(Key); }
void TForm1::hgeoKeyPress(TObject*, char& Key) { DecimalKeyFilter(Key); }
