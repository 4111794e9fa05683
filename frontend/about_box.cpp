#include "about_box.h"

TAboutBox1* AboutBox1 = nullptr;

TAboutBox1::TAboutBox1(TComponent* Owner) : TForm(Owner) {
    Loaded();
}
