#include "section_chart.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(TComponent* Owner) : TForm(Owner) {
    Loaded();
}
