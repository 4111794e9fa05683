#include "results_viewer.h"

#include "code_page_check.h"
#include "report_text_style.h"
#include "working_files.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(TComponent* Owner) : TForm(Owner) {
    Name = "Form5";
    Caption = "Ausgabe";
    SetFormBounds(165, 153, 805, 570);
    Font->Name = "MS Sans Serif";
    Font->Height = -11;  // 8 points
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };

    StatusBar1 = new TStatusBar(this);
    StatusBar1->Name = "StatusBar1";
    StatusBar1->SetParent(this);
    StatusBar1->Align = alBottom;
    StatusBar1->AddPanel(50);  // the last panel reaches to the right edge
    StatusBar1->SimplePanel = false;

    RichEdit1 = new TRichEdit(this);
    RichEdit1->Name = "RichEdit1";
    RichEdit1->SetParent(this);
    RichEdit1->Align = alClient;
    RichEdit1->PlainText = true;
    RichEdit1->ReadOnly = false;
    // A report runs to many windows full; the bar tells that there is more
    // and lets the mouse reach it.
    RichEdit1->ScrollBars = ssVertical;
    ApplyReportTextStyle(RichEdit1);
    RichEdit1->Lines->SetText("RichEdit1");

    SaveDialog1 = new TSaveDialog(this);
    SaveDialog1->Name = "SaveDialog1";
    SaveDialog1->Filter = "Ausgabedateien|*.aus";

    Realign();
    Loaded();
}

TForm5::~TForm5() = default;

void TForm5::FormCreate(TObject*) {
    RichEdit1->Lines->LoadFromFile(WorkingFiles::Report);
    OutputFileName = WorkingFiles::Report;
    (*StatusBar1->Panels)[0]->Text = OutputFileName;
    StatusBar1->SimpleText = OutputFileName;
}

void TForm5::FormClose(TObject*, TCloseAction& Action) {
    if (Application->MessageBox("Speicherung der Ergebnisse ?", "Ergebnisanzeige schließen",
                                MB_YESNOCANCEL | MB_ICONQUESTION) != IDYES)
        return;
    // The report may have been edited: a character the code page lacks is
    // asked about first, and "Nein" keeps the viewer open to mend it.
    if (!MayWriteLines(*RichEdit1->Lines)) {
        Action = caNone;
        return;
    }
    SaveDialog1->FileName = OutputFileName;
    SaveDialog1->InitialDir = ExtractFilePath(OutputFileName);
    if (!SaveDialog1->Execute()) return;
    try {
        RichEdit1->Lines->SaveToFile(SaveDialog1->FileName);
    } catch (const EFCreateError& e) {
        // The report is not saved: the viewer stays open, so that closing it
        // again offers the save once more.
        Application->ShowException(&e);
        Action = caNone;
    }
}
