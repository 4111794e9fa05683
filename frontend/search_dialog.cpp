#include "search_dialog.h"

#include "main_window.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* Owner) : TForm(Owner) {
    Name = "Form2";
    Caption = "Suche";
    SetFormBounds(784, 277, 208, 151);
    Color = clBtnFace;
    Font->Name = "MS Sans Serif";
    Font->Height = -11;

    Edit1 = new TEdit(this);
    Edit1->Name = "Edit1";
    Edit1->SetParent(this);
    Edit1->SetBounds(112, 32, 73, 21);
    Edit1->Text = "";

    OK2 = new TButton(this);
    OK2->Name = "OK2";
    OK2->SetParent(this);
    OK2->SetBounds(112, 80, 75, 25);
    OK2->Caption = "OK";
    OK2->Default = true;
    OK2->OnClick = [this](TObject* s) { OK2Click(s); };

    // The caller sets the prompt.
    Label1 = new TLabel(this);
    Label1->Name = "Label1";
    Label1->SetParent(this);
    Label1->Left = 35;
    Label1->Top = 32;

    // Deliberately not bound to Escape: only the button or the close box
    // cancels.
    Abbrechen2 = new TButton(this);
    Abbrechen2->Name = "Abbrechen2";
    Abbrechen2->SetParent(this);
    Abbrechen2->SetBounds(16, 80, 75, 25);
    Abbrechen2->Caption = "Abbrechen";
    Abbrechen2->OnClick = [this](TObject* s) { Abbrechen2Click(s); };

    // The typed number is the first thing the user gives.
    SetTabOrder({Edit1, OK2, Abbrechen2});

    Loaded();
}

TForm2::~TForm2() = default;

void TForm2::OK2Click(TObject*) {
    // The text goes on unchanged, an empty one too: the page's search
    // decides what it can look for.
    if (Label1->Caption == PipeSearchPrompt) Form1->Edit2->Text = Edit1->Text;
    if (Label1->Caption == PumpSearchPrompt) Form1->Edit9->Text = Edit1->Text;
    if (Label1->Caption == NodeSearchPrompt) Form1->Knotnum->Text = Edit1->Text;
    ModalResult = mrOk;
}

void TForm2::Abbrechen2Click(TObject*) {
    ModalResult = mrCancel;
}
