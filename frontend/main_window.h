// The main window: menu, tool bar, the three input pages with their entry
// fields and grids, the text view, the status bar and the file dialogs.
// The grids are the only store of the network in the front end.
#pragma once

#include "ui.h"

class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* Owner);
    ~TForm1() override;

    // Actions and images
    TActionList* ActionList1;
    TImageList* ImageList1;
    TAction* DateiNeu;
    TAction* DateiOeffnen;
    TAction* DateiSpeichern;
    TAction* DateiSpeichernUnter;
    TAction* DateiBeenden;
    TAction* HilfeInfo;
    TEditCut* EditCut1;
    TEditCopy* EditCopy1;
    TEditPaste* EditPaste1;
    TAction* ProjektNeu;
    TAction* Action4;
    TAction* Action6;
    TAction* Projekt;

    // Menu
    TMainMenu* MainMenu1;
    TMenuItem* Datei1;
    TMenuItem* Neu1;
    TMenuItem* ffnen1;
    TMenuItem* Speichern1;
    TMenuItem* SpeichernUnter1;
    TMenuItem* N1;
    TMenuItem* Beenden1;
    TMenuItem* Bearbeiten1;
    TMenuItem* Eingabe1;
    TMenuItem* Projekt1;
    TMenuItem* Berechnung1;
    TMenuItem* Ausschneiden1;
    TMenuItem* Kopieren1;
    TMenuItem* Einfgen1;
    TMenuItem* Graphik1;
    TMenuItem* Lngsschnitt1;
    TMenuItem* Hilfe1;
    TMenuItem* N2;
    TMenuItem* Info1;

    // Tool bar
    TToolBar* ToolBar1;
    TToolButton* ToolButton1;
    TToolButton* ToolButton2;
    TToolButton* ToolButton3;
    TToolButton* ToolButton4;
    TToolButton* ToolButton6;
    TToolButton* ToolButton5;
    TToolButton* ToolButton7;
    TToolButton* ToolButton8;
    TToolButton* ToolButton9;
    TToolButton* Projekt2;
    TToolButton* ToolButton12;
    TToolButton* ToolButton16;
    TToolButton* ToolButton13;
    TToolButton* ToolButton14;
    TToolButton* ToolButton11;
    TToolButton* ToolButton10;

    TPageControl* PageControl1;

    // Page "Rohr"
    TTabSheet* TabSheet1;
    TLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label9, *Label10, *Label11;
    TEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;
    TButton *Hinzu1, *Entfern1, *Suche1, *Weiter1, *Abbrechen1;
    TStringGrid* StringGrid1;

    // Page "Pumpe"
    TTabSheet* TabSheet2;
    TLabel *Label12, *Label13, *Label14, *Label15, *Label16, *Label17;
    TEdit *Edit8, *Edit9, *Edit10, *Edit11;
    TEdit *h1, *h2, *h3, *h4, *h5, *h6, *h7, *h8;
    TEdit *Q1, *Q2, *Q3, *Q4, *Q5, *Q6, *Q7, *Q8;
    TButton *Hinzu2, *Entfern2, *Button1, *Suche2, *Weiter2, *Abbrechen2;
    TStringGrid* StringGrid2;

    // Page "Knoten"
    TTabSheet* TabSheet3;
    TLabel *Label8, *Label18, *Label19, *Label20, *Label21, *Label22, *Label23, *Label24, *Label25, *Label26,
        *Label27, *Label28;
    TEdit *Zeil3, *Knotnum, *Druck, *Zugabe, *Entnahme, *hgeo;
    TButton *Hinzu3, *Entfern3, *Suche3, *Fertigstellen, *Abbrechen3;
    TStringGrid* StringGrid3;

    TRichEdit* RichEdit1;
    TStatusBar* StatusBar1;
    TOpenDialog* OpenDialog1;
    TSaveDialog* SaveDialog1;
    TOpenDialog* OpenDialog2;
    TSaveDialog* SaveDialog2;

    // Start-up and input mode
    void FormCreate(TObject* Sender);
    void Eingabe1Click(TObject* Sender);
    void DateiBeendenExecute(TObject* Sender);
    void TabSheet1ContextPopup(TObject* Sender, const TPoint& MousePos, bool& Handled);

    // Pipe page
    void Hinzu1Click(TObject* Sender);
    void Entfern1Click(TObject* Sender);
    void Suche1Click(TObject* Sender);
    void Weiter1Click(TObject* Sender);
    void Abbrechen1Click(TObject* Sender);

    // Pump page
    void Hinzu2Click(TObject* Sender);
    void Entfern2Click(TObject* Sender);
    void Suche2Click(TObject* Sender);
    void Weiter2Click(TObject* Sender);
    void Abbrechen2Click(TObject* Sender);
    void Button1Click(TObject* Sender);

    // Node page
    void Hinzu3Click(TObject* Sender);
    void Entfern3Click(TObject* Sender);
    void Suche3Click(TObject* Sender);
    void Abbrechen3Click(TObject* Sender);

    // Network file, projects, calculation
    void FertigstellenClick(TObject* Sender);
    void Projekt2Click(TObject* Sender);
    void Berechnung1Click(TObject* Sender);
    void Lngsschnitt1Click(TObject* Sender);

    // Text view, help and about box
    void Dat(TObject* Sender);
    void DateiOeffnenExecute(TObject* Sender);
    void DateiSpeichernExecute(TObject* Sender);
    void DateiSpeichernUnterExecute(TObject* Sender);
    void ToolButton10Click(TObject* Sender);
    void HilfeInfoExecute(TObject* Sender);

    // Key filters, one per entry field
    void Edit1KeyPress(TObject* Sender, char& Key);
    void Edit2KeyPress(TObject* Sender, char& Key);
    void Edit3KeyPress(TObject* Sender, char& Key);
    void Edit4KeyPress(TObject* Sender, char& Key);
    void Edit5KeyPress(TObject* Sender, char& Key);
    void Edit6KeyPress(TObject* Sender, char& Key);
    void Edit7KeyPress(TObject* Sender, char& Key);
    void Edit8KeyPress(TObject* Sender, char& Key);
    void Edit9KeyPress(TObject* Sender, char& Key);
    void Edit10KeyPress(TObject* Sender, char& Key);
    void Edit11KeyPress(TObject* Sender, char& Key);
    void h1KeyPress(TObject* Sender, char& Key);
    void h2KeyPress(TObject* Sender, char& Key);
    void h3KeyPress(TObject* Sender, char& Key);
    void h4KeyPress(TObject* Sender, char& Key);
    void h5KeyPress(TObject* Sender, char& Key);
    void h6KeyPress(TObject* Sender, char& Key);
    void h7KeyPress(TObject* Sender, char& Key);
    void h8KeyPress(TObject* Sender, char& Key);
    void Q1KeyPress(TObject* Sender, char& Key);
    void Q2KeyPress(TObject* Sender, char& Key);
    void Q3KeyPress(TObject* Sender, char& Key);
    void Q4KeyPress(TObject* Sender, char& Key);
    void Q5KeyPress(TObject* Sender, char& Key);
    void Q6KeyPress(TObject* Sender, char& Key);
    void Q7KeyPress(TObject* Sender, char& Key);
    void Q8KeyPress(TObject* Sender, char& Key);
    void Zeil3KeyPress(TObject* Sender, char& Key);
    void KnotnumKeyPress(TObject* Sender, char& Key);
    void DruckKeyPress(TObject* Sender, char& Key);
    void ZugabeKeyPress(TObject* Sender, char& Key);
    void EntnahmeKeyPress(TObject* Sender, char& Key);
    void hgeoKeyPress(TObject* Sender, char& Key);

    AnsiString CurrentFileName;

    // Shows a document's name in the status bar: in panel 0 and in the
    // simple text, which is what the bar shows.
    void ShowInStatusBar(const AnsiString& fileName);
    // The tool bar's open, new, save and exit buttons; input mode switches
    // them off, their menu items stay as they are.
    void EnableFileButtons(bool enabled);

    // Set when a separator conversion has put network text into the text
    // view: "Speichern" then asks for a name instead of writing that text
    // over CurrentFileName.
    bool TextViewHoldsNetwork = false;

private:
    // The steps the constructor builds the window in, top to bottom.
    void CreateActions();
    void CreateMenu();
    void CreateToolBar();
    void CreateStatusBar();
    void CreatePages();
    void CreatePipePage();
    void CreatePumpPage();
    void CreateNodePage();
    void CreateTextView();
    void CreateFileDialogs();
};

extern TForm1* Form1;

// The two key rules of the entry fields: a character that the rule does not
// admit becomes '\0', so the field ignores it. Whole numbers take the digits
// only; measured values take the digits and the decimal comma. Both let
// Backspace through, which deletes.
void IntegerKeyFilter(char& Key);
void DecimalKeyFilter(char& Key);

// Working integers shared by the page commands; each command sets them
// before it reads them.
extern int CurrentRow;
extern int ScanIndex;
extern int SearchFound;
