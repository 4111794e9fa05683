#include "pump_chart.h"

TForm4* Form4 = nullptr;

TForm4::TForm4(TComponent* Owner) : TForm(Owner) {
    Loaded();
}
