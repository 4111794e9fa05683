// The about box: product name, version and what the program calculates.
// It is created once at start-up and shown again on each use.
#pragma once

#include "ui.h"

class TAboutBox1 : public TForm {
public:
    explicit TAboutBox1(TComponent* Owner);

    TPanel* Panel1;
    TLabel* Produktname;
    TLabel* Version;
    TLabel* Label1;
    TLabel* Label2;
    TButton* OKButton;
};

extern TAboutBox1* AboutBox1;
