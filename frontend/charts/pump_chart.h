// The pump characteristic window: draws the curve (head over flow) of the
// pump whose support points stand in the main window's pump entry fields,
// when its button "Zeichnen" is pressed.
#pragma once

#include "input_grids.h"
#include "ui.h"

class TForm4 : public TForm {
public:
    explicit TForm4(TComponent* Owner);

    TButton* Button1;
    TLabel* Label1;
    TLabel* Label2;

    void Button1Click(TObject* Sender);
};

extern TForm4* Form4;

// One support point as the chart reads it from the entry fields.
struct PumpCurvePoint {
    float Flow;  // Q [l/s]
    float Head;  // h [m]
};

// The support points of the last drawing, entry k from Q(k+1) and h(k+1);
// an empty field leaves 0.
extern PumpCurvePoint PumpCurvePoints[PumpGrid::SupportPoints];

// Reads Form1's fields Q1..Q8 and h1..h8 and draws the curve through the
// first n points (n: the number of filled head fields) onto Form4's canvas.
void DrawPumpCurve();
