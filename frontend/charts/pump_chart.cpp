#include "pump_chart.h"

#include "cardinal_spline.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

TForm4* Form4 = nullptr;
PumpCurvePoint PumpCurvePoints[PumpGrid::SupportPoints];

TForm4::TForm4(TComponent* Owner) : TForm(Owner) {
    Name = "Form4";
    Caption = "Pumpenkennlinie";
    SetFormBounds(231, 181, 607, 480);
    Color = clBtnFace;
    Font->Name = "MS Sans Serif";
    Font->Height = -11;
    Font->Color = clWindowText;

    Button1 = new TButton(this);
    Button1->Name = "Button1";
    Button1->SetParent(this);
    Button1->SetBounds(512, 328, 75, 25);
    Button1->Caption = "Zeichnen";
    Button1->OnClick = [this](TObject* Sender) { Button1Click(Sender); };

    Label1 = new TLabel(this);
    Label1->Name = "Label1";
    Label1->SetParent(this);
    Label1->SetBounds(24, 64, 23, 13);
    Label1->Caption = "h [m]";

    Label2 = new TLabel(this);
    Label2->Name = "Label2";
    Label2->SetParent(this);
    Label2->SetBounds(504, 384, 29, 13);
    Label2->Caption = "Q [l/s]";
    Label2->Color = clBtnFace;

    Loaded();
}

void TForm4::Button1Click(TObject*) {
    DrawPumpCurve();
}

namespace {

// The edits start with one blank, and a project read back writes "---"
// into fields without a value; only these exact texts mean "no value".
bool HoldsValue(const AnsiString& text) {
    return !(text.empty() || text == " " || text == "---");
}

// The chart computes in single precision: a number a float cannot hold is
// as unusable as one that is not a number at all.
float ReadSupportValue(const AnsiString& text) {
    const double value = StrToFloat(text);
    if (!(std::fabs(value) <= FLT_MAX)) throw EConvertError::NotAFloat(text);
    return static_cast<float>(value);
}

// Truncates toward zero to a whole pixel. Only absurd support values (near
// the float limit) can give coordinates far outside any window or no number
// at all; they are held at a bound so the conversion stays defined.
int Trunc(double coordinate) {
    constexpr double kFarOutside = 1.0e6;
    if (std::isnan(coordinate)) return 0;
    return static_cast<int>(std::clamp(coordinate, -kFarOutside, kFarOutside));
}

}  // namespace

void DrawPumpCurve() {
    for (PumpCurvePoint& point : PumpCurvePoints) point = {0.0f, 0.0f};
    int n = 0;

    const std::vector<TEdit*> flowFields = FieldsOf(Form1, PumpGrid::FlowFields);
    const std::vector<TEdit*> headFields = FieldsOf(Form1, PumpGrid::HeadFields);
    // Every filled field is converted, also those of points not drawn, so a
    // bad entry anywhere stops the drawing before anything is drawn.
    for (int i = 0; i < PumpGrid::SupportPoints; ++i) {
        const AnsiString text = flowFields[i]->Text;
        if (HoldsValue(text)) PumpCurvePoints[i].Flow = ReadSupportValue(text);
    }
    // The point count is the number of filled head fields wherever they
    // stand; the points drawn are always the first n entries.
    for (int i = 0; i < PumpGrid::SupportPoints; ++i) {
        const AnsiString text = headFields[i]->Text;
        if (HoldsValue(text)) {
            PumpCurvePoints[i].Head = ReadSupportValue(text);
            ++n;
        }
    }

    // Scale values: the values of largest magnitude, sign kept, the first
    // one on a tie.
    float Qmax = PumpCurvePoints[0].Flow;
    float hmax = PumpCurvePoints[0].Head;
    for (int j = 0; j < n; ++j) {
        if (std::fabs(PumpCurvePoints[j].Flow) > std::fabs(Qmax)) Qmax = PumpCurvePoints[j].Flow;
        if (std::fabs(PumpCurvePoints[j].Head) > std::fabs(hmax)) hmax = PumpCurvePoints[j].Head;
    }
    // Both scales divide by these values: without a flow or a head other
    // than 0 there is no chart to draw.
    if (Qmax == 0.0f) {
        Application->MessageBox(
            "Alle Förderströme Q der Stützwerte sind 0: die Kennlinie kann nicht gezeichnet werden",
            "Eingabefehler", MB_ICONSTOP);
        return;
    }
    if (hmax == 0.0f) {
        Application->MessageBox(
            "Alle Förderhöhen h der Stützwerte sind 0: die Kennlinie kann nicht gezeichnet werden",
            "Eingabefehler", MB_ICONSTOP);
        return;
    }

    CardinalSpline spline(2, 0.5f, static_cast<std::uint32_t>(n));
    for (int k = 0; k < n; ++k) {
        const float values[2] = {PumpCurvePoints[k].Flow, PumpCurvePoints[k].Head};
        spline.AddKey(100 * k, values);
    }
    spline.Prepare();

    // The chart is laid out anew on the client area as it is now.
    const TRect client = Form4->ClientRect;
    const int W = client.Right - client.Left;
    const int H = client.Bottom - client.Top;
    const float X0 = client.Left + 0.1 * W;
    const float Y0 = client.Bottom - 0.1 * H;
    auto offsetX = [&](float q) { return static_cast<float>(static_cast<double>(q) * W / Qmax * 0.6); };
    auto offsetY = [&](float h) { return static_cast<float>(-(static_cast<double>(h) * H / hmax * 0.6)); };

    TCanvas* canvas = Form4->Canvas;
    canvas->Pen->Color = clBlack;
    canvas->MoveTo(Trunc(X0), Trunc(Y0));
    canvas->LineTo(Trunc(X0 + 0.75 * W), Trunc(Y0));  // flow axis
    canvas->MoveTo(Trunc(X0), Trunc(Y0));
    canvas->LineTo(Trunc(X0), Trunc(Y0 - 0.75 * H));  // head axis

    canvas->Pen->Color = clRed;
    for (int s = 0; s < 800; ++s) {
        float point[2];
        spline.Evaluate(static_cast<float>(s), point);
        const double x = static_cast<double>(X0) + offsetX(point[0]);
        const double y = static_cast<double>(Y0) + offsetY(point[1]);
        if (s == 0)
            canvas->MoveTo(Trunc(x), Trunc(y));
        else
            canvas->LineTo(Trunc(x), Trunc(y));
    }

    for (int m = 0; m < n; ++m) {
        const PumpCurvePoint& point = PumpCurvePoints[m];
        const double x = static_cast<double>(X0) + offsetX(point.Flow);
        const double y = static_cast<double>(Y0) + offsetY(point.Head);
        canvas->Rectangle(Trunc(x - 2), Trunc(y - 2), Trunc(x + 2), Trunc(y + 2));
        canvas->Pixels[Trunc(x)][Trunc(y)] = clBlue;
        canvas->TextOut(Trunc(x), Trunc(Y0 + 5.0), FloatToStrF(point.Flow, ffFixed, 16, 2));
        canvas->TextOut(Trunc(X0 - 35.0), Trunc(y), FloatToStrF(point.Head, ffFixed, 16, 2));
    }
}
