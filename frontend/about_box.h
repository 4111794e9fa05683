#pragma once

#include "ui.h"

class TAboutBox1 : public TForm {
public:
    explicit TAboutBox1(TComponent* Owner);
};

extern TAboutBox1* AboutBox1;
