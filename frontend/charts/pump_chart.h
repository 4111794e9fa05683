#pragma once

#include "ui.h"

class TForm4 : public TForm {
public:
    explicit TForm4(TComponent* Owner);
};

extern TForm4* Form4;
