#pragma once

#include "ui.h"

class TForm2 : public TForm {
public:
    explicit TForm2(TComponent* Owner);
};

extern TForm2* Form2;
