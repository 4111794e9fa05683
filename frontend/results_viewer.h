#pragma once

#include "ui.h"

class TForm5 : public TForm {
public:
    explicit TForm5(TComponent* Owner);
};

extern TForm5* Form5;
