#include "search_dialog.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* Owner) : TForm(Owner) {
    Loaded();
}
