#include "results_viewer.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(TComponent* Owner) : TForm(Owner) {
    Loaded();
}
