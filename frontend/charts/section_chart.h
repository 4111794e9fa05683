// The longitudinal section window: draws the node pressure heads of the last
// calculation, read from the head list file "graphein.dat", as a profile over
// the nodes with three reference lines, when its button is pressed.
#pragma once

#include "ui.h"

class TForm3 : public TForm {
public:
    explicit TForm3(TComponent* Owner);

    TButton* Button1;

    void Button1Click(TObject* Sender);
};

extern TForm3* Form3;

// More heads than the solver can ever write: it writes the node count as a
// 16-bit number.
constexpr int MaxSectionHeads = 32767;
