#pragma once

#include "ui.h"

class TForm3 : public TForm {
public:
    explicit TForm3(TComponent* Owner);
};

extern TForm3* Form3;
