/*
 * Builds the about dialog entirely in code: a bevelled panel carrying four labels and an OK button
 * whose modal result closes the box. The window size is the fixed client area plus frame and
 * caption, centred on the screen work area.
 */
#include "about_box.h"

TAboutBox1* AboutBox1 = nullptr;

namespace {

// The box's client area; the window adds the frame and the caption.
constexpr int kClientWidth = 298;
constexpr int kClientHeight = 213;
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 27;

// Creates a label owned by the box and placed on Panel1, so Panel1 must already exist. A negative
// font height asks for that character height in pixels.
TLabel* PanelLabel(TAboutBox1* box, const char* name, const char* caption, int left, int top, int fontHeight) {
    auto* label = new TLabel(box);
    label->Name = name;
    label->SetParent(box->Panel1);
    label->Caption = caption;
    label->Left = left;
    label->Top = top;
    label->Font->Height = -fontHeight;
    return label;
}

}  // namespace

TAboutBox1::TAboutBox1(TComponent* Owner) : TForm(Owner) {
    Name = "AboutBox1";
    Caption = "Info";
    Color = clBtnFace;
    Font->Name = "MS Sans Serif";
    Font->Height = -11;

    // A dialog frame: title and close box, no resizing, centred on the screen.
    BorderStyle = bsDialog;
    const int width = kClientWidth + kFrameWidth;
    const int height = kClientHeight + kFrameHeight;
    const TRect area = ScreenWorkArea();
    // Example: width 306 on a work area 1920 wide at left 0 gives (1920 - 306) / 2 = 807; an empty
    // work area puts the box at 0.
    const int left = area.Width() > 0 ? area.Left + (area.Width() - width) / 2 : 0;
    const int top = area.Height() > 0 ? area.Top + (area.Height() - height) / 2 : 0;
    SetFormBounds(left, top, width, height);

    Panel1 = new TPanel(this);
    Panel1->Name = "Panel1";
    Panel1->SetParent(this);
    Panel1->SetBounds(8, 8, 281, 161);
    Panel1->Color = clBtnFace;
    Panel1->SetBevels(bvLowered, bvRaised);

    // The labels come after Panel1, since PanelLabel parents them to it.
    Produktname = PanelLabel(this, "Produktname", "KAPLO", 96, 16, 19);
    Produktname->Font->Bold = true;
    Version = PanelLabel(this, "Version", "Version 1.0", 112, 40, 11);
    Label1 = PanelLabel(this, "Label1", "Berechnung von Druckverlusten in  beliebig", 8, 72, 13);
    Label2 = PanelLabel(this, "Label2", "vermaschten Rohrleitungsnetzen", 48, 96, 13);

    OKButton = new TButton(this);
    OKButton->Name = "OKButton";
    OKButton->SetParent(this);
    OKButton->SetBounds(111, 180, 75, 25);
    OKButton->Caption = "OK";
    OKButton->Default = true;
    OKButton->ModalResult = mrOk;

    Loaded();
}
