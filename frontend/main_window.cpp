/*
 * Builds the main window in code. The constructor first creates the actions and their icons, then
 * the menu and tool bar that point at those actions, then the status bar, the three input pages,
 * the hidden text view and the file dialogs, and last lays out the aligned children. Helpers in
 * the unnamed namespace create, name, place and wire each control, turning member-function
 * pointers into closures that call back into the form. FormCreate and Eingabe1Click both put the
 * window into input mode: they show the page control, name the project as not yet saved and reset
 * the input grids through ResetInputGrids.
 */
#include "main_window.h"

#include "input_grids.h"
#include "report_text_style.h"
#include "tool_icons.h"

#include <string>
#include <vector>

// Starts as null; the constructor below does not assign it.
TForm1* Form1 = nullptr;
// Start at zero; the page commands set them before use, as the header states.
int CurrentRow = 0;
int ScanIndex = 0;
int SearchFound = 0;

namespace {

// Size of every entry field and of every command button on the pages.
constexpr int kEditWidth = 60;
// The pages space their entry columns 64 apart, so a 60-wide field leaves a 4-pixel gap, for
// example 48 to 108, then 112 to 172 on the pipe page.
constexpr int kEditHeight = 21;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

// The name of a project not yet saved.
const char* const UnnamedProject = "Unbenannt.ein";

// The input grids' options: lines, range selection, editing in place and
// Tab from cell to cell.
constexpr int kGridOptions =
    goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goEditing | goTabs;

// Sets the component's Name and hands back the same pointer, so creating, naming and storing a
// control fit in one expression.
template <class C>
C* Named(C* component, const char* name) {
    component->Name = name;
    return component;
}

using KeyHandler = void (TForm1::*)(TObject*, char&);
using ClickHandler = void (TForm1::*)(TObject*);

// Captures the form pointer and the member pointer by value. The closure calls the handler on that
// form, so it works only while the form exists.
TKeyPressEvent Bind(TForm1* form, KeyHandler handler) {
    return [form, handler](TObject* sender, char& key) { (form->*handler)(sender, key); };
}

// Same adapter for click and execute events, which carry only the sender.
TNotifyEvent Bind(TForm1* form, ClickHandler handler) {
    return [form, handler](TObject* sender) { (form->*handler)(sender); };
}

// Fills one action and returns it, so creation and storing fit in one assignment. Passing nullptr
// as onExecute leaves the action with no handler of its own.
TAction* Describe(TAction* action, const char* category, const char* caption, const char* hint, int imageIndex,
                  TNotifyEvent onExecute) {
    action->Category = category;
    action->Caption = caption;
    action->Hint = hint;
    action->ImageIndex = imageIndex;
    action->OnExecute = std::move(onExecute);
    return action;
}

// The item takes its look and its command from the action and draws its icon from ImageList1.
// ImageList1 must therefore exist before any menu is built, which is why CreateActions runs first.
TMenuItem* MenuItem(TForm1* form, const char* name, TAction* action) {
    auto* item = Named(new TMenuItem(form), name);
    item->SetAction(action, form->ImageList1);
    return item;
}

TMenuItem* Submenu(TForm1* form, const char* name, const char* caption) {
    auto* menu = Named(new TMenuItem(form), name);
    menu->Caption = caption;
    return menu;
}

TMenuItem* Separator(TForm1* form, const char* name) {
    auto* item = Named(new TMenuItem(form), name);
    item->SetSeparator();
    return item;
}

// Each call appends to ToolBar1, so the order of calls is the order of buttons on the bar.
// ToolBar1 and ImageList1 must already exist.
TToolButton* ToolButton(TForm1* form, const char* name, TAction* action) {
    auto* button = Named(new TToolButton(form), name);
    button->SetAction(action, form->ImageList1);
    button->ShowHint = true;
    form->ToolBar1->Add(button);
    return button;
}

// A spacer appended at the current end of the bar; width sets the size of the gap.
TToolButton* ToolSeparator(TForm1* form, const char* name, int width) {
    auto* button = Named(new TToolButton(form), name);
    button->SetSeparator(width);
    form->ToolBar1->Add(button);
    return button;
}

// Only the position is set; the label keeps its default size.
TLabel* PlaceLabel(TForm1* form, TControl* page, const char* name, const char* caption, int left, int top) {
    auto* label = Named(new TLabel(form), name);
    label->SetParent(page);
    label->Caption = caption;
    label->Left = left;
    label->Top = top;
    return label;
}

// Every field gets the shared 60 by 21 size, is a tab stop and sends its key presses to the given
// form handler. text is the starting content; the pages pass either an empty string or a single
// space.
TEdit* PlaceEdit(TForm1* form, TControl* page, const char* name, int left, int top, const char* text,
                 KeyHandler onKeyPress) {
    auto* edit = Named(new TEdit(form), name);
    edit->SetParent(page);
    edit->SetBounds(left, top, kEditWidth, kEditHeight);
    edit->Text = text;
    edit->TabStop = true;
    edit->OnKeyPress = Bind(form, onKeyPress);
    return edit;
}

// Buttons are no tab stops unless the page's tab order names them.
TButton* PlaceButton(TForm1* form, TControl* page, const char* name, const char* caption, int left, int top,
                     ClickHandler onClick, bool tabStop = false) {
    auto* button = Named(new TButton(form), name);
    button->SetParent(page);
    button->SetBounds(left, top, kButtonWidth, kButtonHeight);
    button->Caption = caption;
    button->TabStop = tabStop;
    button->OnClick = Bind(form, onClick);
    return button;
}

// One fixed row and one fixed column form the headers. TabStop false keeps the grid out of the
// page's keyboard order, so Tab runs through the entry fields and buttons. goTabs applies only
// once the grid itself has focus.
TStringGrid* PlaceGrid(TForm1* form, TControl* page, const char* name, int colCount, int rowCount, int left,
                       int top, int width, int height) {
    auto* grid = Named(new TStringGrid(form, colCount, rowCount), name);
    grid->SetParent(page);
    grid->SetBounds(left, top, width, height);
    grid->FixedCols = 1;
    grid->FixedRows = 1;
    grid->DefaultColWidth = 64;
    grid->DefaultRowHeight = 24;
    grid->Options = kGridOptions;
    grid->Color = clInfoBk;
    grid->TabStop = false;
    return grid;
}

// The keyboard order of a list built at run time: each control follows the
// one before it.
void SetTabOrder(const std::vector<TControl*>& controls) {
    // Links each neighbouring pair, for example {A, B, C} gives A then B and B then C. A list of
    // zero or one control links nothing.
    for (std::size_t i = 1; i < controls.size(); ++i) ::SetTabOrder({controls[i - 1], controls[i]});
}

// The filter lists label and pattern pairs separated by '|'.
void Describe(TOpenDialog* dialog, const char* title, const char* defaultExt, const char* filter) {
    dialog->Title = title;
    dialog->DefaultExt = defaultExt;
    dialog->Filter = filter;
}

}  // namespace

// The order of steps matters. Actions and ImageList1 come before the menu and tool bar that refer
// to them. ToolBar1 must exist before its buttons are appended. Realign runs once every child
// exists, so the top tool bar, the bottom status bar and the client-filling text view are laid out
// together.
TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
    Name = "Form1";
    Caption = "KAPLO";
    Color = clInactiveBorder;
    Font->Name = "MS Sans Serif";
    Font->Height = -11;
    OnCreate = Bind(this, &TForm1::FormCreate);

    CreateActions();
    CreateMenu();
    SetFormBounds(245, 113, 770, 550);
    CreateToolBar();
    CreateStatusBar();
    CreatePages();
    CreateTextView();
    CreateFileDialogs();

    Realign();
    Loaded();
}

// The icons are loaded before any action names an image index.
void TForm1::CreateActions() {
    ImageList1 = Named(new TImageList(this), "ImageList1");
    AddToolIcons(ImageList1);
    ActionList1 = Named(new TActionList(this), "ActionList1");
    ActionList1->Images = ImageList1;

    DateiNeu = Describe(Named(new TAction(this), "DateiNeu"), "Datei", "&Neu", "Datei erstellen", 0,
                        Bind(this, &TForm1::Dat));
    DateiOeffnen = Describe(Named(new TAction(this), "DateiOeffnen"), "Datei", "Ö&ffnen", "Datei öffnen", 1,
                            Bind(this, &TForm1::DateiOeffnenExecute));
    DateiSpeichern = Describe(Named(new TAction(this), "DateiSpeichern"), "Datei", "Speichern", "Datei speichern", 2,
                              Bind(this, &TForm1::DateiSpeichernExecute));
    DateiSpeichernUnter = Describe(Named(new TAction(this), "DateiSpeichernUnter"), "Datei", "Speichern &Unter",
                                   "Datei speichern unter", -1, Bind(this, &TForm1::DateiSpeichernUnterExecute));
    DateiBeenden = Describe(Named(new TAction(this), "DateiBeenden"), "Datei", "&Beenden", "Anwendung beenden", 3,
                            Bind(this, &TForm1::DateiBeendenExecute));
    HilfeInfo = Describe(Named(new TAction(this), "HilfeInfo"), "Hilfe", "In&fo", "", -1,
                         Bind(this, &TForm1::HilfeInfoExecute));
    // The standard edit actions bring their own behaviour: no OnExecute.
    EditCut1 = Named(new TEditCut(this), "EditCut1");
    // The return value is not stored; EditCut1 keeps its own type for the ShortCut assignment
    // below.
    Describe(EditCut1, "Bearbeiten", "&Ausschneiden", "Ausschneiden", 4, nullptr);
    EditCut1->ShortCut = ShortCut('X', ssCtrl);
    EditCopy1 = Named(new TEditCopy(this), "EditCopy1");
    Describe(EditCopy1, "Bearbeiten", "&Kopieren", "Kopieren", 5, nullptr);
    EditCopy1->ShortCut = ShortCut('C', ssCtrl);
    EditPaste1 = Named(new TEditPaste(this), "EditPaste1");
    Describe(EditPaste1, "Bearbeiten", "&Einfügen", "Einfügen", 6, nullptr);
    EditPaste1->ShortCut = ShortCut('V', ssCtrl);
    // "ProjektNeu" runs Eingabe1Click, the switch into input mode; the menu item Eingabe1 and
    // ToolButton12 both reach it through this action.
    ProjektNeu = Describe(Named(new TAction(this), "ProjektNeu"), "Bearbeiten", "ProjektNeu", "Eingabe", 8,
                          Bind(this, &TForm1::Eingabe1Click));
    Action4 = Describe(Named(new TAction(this), "Action4"), "Bearbeiten", "Berechnung", "Berechnung", 9,
                       Bind(this, &TForm1::Berechnung1Click));
    // FormCreate hides both users of this action, the Graphik menu and ToolButton14, one by one,
    // since hiding is set on them and not on the action.
    Action6 = Describe(Named(new TAction(this), "Action6"), "Graphik", "Längsschnitt", "Längsschnitt", 10,
                       Bind(this, &TForm1::Lngsschnitt1Click));
    Projekt = Describe(Named(new TAction(this), "Projekt"), "Bearbeiten", "Projekt", "Lesen aus vorh. Projekt", 11,
                       Bind(this, &TForm1::Projekt2Click));
}

// Each submenu is filled before it joins the menu bar.
void TForm1::CreateMenu() {
    // Menu is assigned only at the end, once all four submenus are filled and added.
    MainMenu1 = Named(new TMainMenu(this), "MainMenu1");
    MainMenu1->Images = ImageList1;

    Datei1 = Submenu(this, "Datei1", "&Datei");
    Datei1->Add(Neu1 = MenuItem(this, "Neu1", DateiNeu));
    Datei1->Add(ffnen1 = MenuItem(this, "ffnen1", DateiOeffnen));
    Datei1->Add(Speichern1 = MenuItem(this, "Speichern1", DateiSpeichern));
    Datei1->Add(SpeichernUnter1 = MenuItem(this, "SpeichernUnter1", DateiSpeichernUnter));
    Datei1->Add(N1 = Separator(this, "N1"));
    Datei1->Add(Beenden1 = MenuItem(this, "Beenden1", DateiBeenden));
    // Saving starts disabled on these two items and on ToolButton3. Because this is set on the
    // items and not on the DateiSpeichern action, a change must be applied to each of them.
    Speichern1->Enabled = false;
    SpeichernUnter1->Enabled = false;
    MainMenu1->Add(Datei1);

    Bearbeiten1 = Submenu(this, "Bearbeiten1", "&Bearbeiten");
    Bearbeiten1->Add(Eingabe1 = MenuItem(this, "Eingabe1", ProjektNeu));
    Bearbeiten1->Add(Projekt1 = MenuItem(this, "Projekt1", Projekt));
    Bearbeiten1->Add(Berechnung1 = MenuItem(this, "Berechnung1", Action4));
    Bearbeiten1->Add(Ausschneiden1 = MenuItem(this, "Ausschneiden1", EditCut1));
    Bearbeiten1->Add(Kopieren1 = MenuItem(this, "Kopieren1", EditCopy1));
    Bearbeiten1->Add(Einfgen1 = MenuItem(this, "Einfgen1", EditPaste1));
    MainMenu1->Add(Bearbeiten1);

    Graphik1 = Submenu(this, "Graphik1", "Graphik");
    Graphik1->Add(Lngsschnitt1 = MenuItem(this, "Lngsschnitt1", Action6));
    MainMenu1->Add(Graphik1);

    // The "Hilfe1" submenu carries the caption "&Info"; its separator comes before the about
    // entry.
    Hilfe1 = Submenu(this, "Hilfe1", "&Info");
    Hilfe1->Add(N2 = Separator(this, "N2"));
    Hilfe1->Add(Info1 = MenuItem(this, "Info1", HilfeInfo));
    MainMenu1->Add(Hilfe1);

    Menu = MainMenu1;
}

// Buttons 1 to 4 are open, new, save and exit, the group that EnableFileButtons switches.
// Separators then split off the edit group, the project and input group, and the calculation and
// section group.
void TForm1::CreateToolBar() {
    ToolBar1 = Named(new TToolBar(this), "ToolBar1");
    ToolBar1->SetParent(this);
    ToolBar1->Images = ImageList1;
    ToolBar1->Height = 29;
    ToolBar1->Align = alTop;
    ToolBar1->ShowHint = true;
    ToolButton1 = ToolButton(this, "ToolButton1", DateiOeffnen);
    ToolButton2 = ToolButton(this, "ToolButton2", DateiNeu);
    ToolButton3 = ToolButton(this, "ToolButton3", DateiSpeichern);
    // ToolButton3 uses the save action but starts disabled. EnableFileButtons(true) enables it
    // along with the others.
    ToolButton3->Enabled = false;
    ToolButton4 = ToolButton(this, "ToolButton4", DateiBeenden);
    ToolButton6 = ToolSeparator(this, "ToolButton6", 25);
    ToolButton5 = ToolButton(this, "ToolButton5", EditCut1);
    ToolButton7 = ToolButton(this, "ToolButton7", EditCopy1);
    ToolButton8 = ToolButton(this, "ToolButton8", EditPaste1);
    ToolButton9 = ToolSeparator(this, "ToolButton9", 20);
    Projekt2 = ToolButton(this, "Projekt2", Projekt);
    ToolButton12 = ToolButton(this, "ToolButton12", ProjektNeu);
    ToolButton12->Hint = "Neues Projekt";
    ToolButton16 = ToolSeparator(this, "ToolButton16", 8);
    ToolButton13 = ToolButton(this, "ToolButton13", Action4);
    ToolButton14 = ToolButton(this, "ToolButton14", Action6);
    ToolButton11 = ToolSeparator(this, "ToolButton11", 8);
    // The help button has no action of its own.
    ToolButton10 = Named(new TToolButton(this), "ToolButton10");
    ToolButton10->SetImage(7, ImageList1);
    ToolButton10->Hint = "Hilfe";
    ToolButton10->ShowHint = true;
    ToolButton10->OnClick = Bind(this, &TForm1::ToolButton10Click);
    ToolBar1->Add(ToolButton10);
}

// Two panels, but in simple mode the bar shows only SimpleText.
void TForm1::CreateStatusBar() {
    // ShowInStatusBar writes to panel 0, so the panels must be added before it is first called.
    StatusBar1 = Named(new TStatusBar(this), "StatusBar1");
    StatusBar1->SetParent(this);
    StatusBar1->Height = 19;
    StatusBar1->Align = alBottom;
    StatusBar1->AddPanel(50);
    StatusBar1->AddPanel(50);
    StatusBar1->SimplePanel = true;
}

// The page control, hidden until the start-up shows it, with the pages
// "Rohr", "Pumpe" and "Knoten"; "Knoten" is shown first.
void TForm1::CreatePages() {
    // Stays hidden until FormCreate or Eingabe1Click shows it. The text view fills the same client
    // area and is hidden when the pages are shown.
    PageControl1 = Named(new TPageControl(this), "PageControl1");
    PageControl1->SetParent(this);
    PageControl1->SetBounds(8, 40, 737, 425);
    PageControl1->TabStop = false;
    PageControl1->Visible = false;
    CreatePipePage();
    CreatePumpPage();
    CreateNodePage();
    // Set only after all three pages exist; TabSheet3 is the third page created.
    PageControl1->ActivePage = TabSheet3;
}

void TForm1::CreatePipePage() {
    TabSheet1 = Named(new TTabSheet(this, PageControl1), "TabSheet1");
    TabSheet1->Caption = "Rohr";
    // Wraps the member handler in a lambda because the popup event carries three arguments, which
    // the Bind overloads do not cover.
    TabSheet1->OnContextPopup = [this](TObject* sender, const TPoint& mousePos, bool& handled) {
        TabSheet1ContextPopup(sender, mousePos, handled);
    };
    Label7 = PlaceLabel(this, TabSheet1, "Label7", "Länge", 312, 8);
    Label5 = PlaceLabel(this, TabSheet1, "Label5", "Durchmesser", 368, 8);
    Label9 = PlaceLabel(this, TabSheet1, "Label9", "ks", 448, 8);
    Label1 = PlaceLabel(this, TabSheet1, "Label1", "Zeile", 48, 24);
    Label2 = PlaceLabel(this, TabSheet1, "Label2", "Strangnr", 112, 24);
    Label3 = PlaceLabel(this, TabSheet1, "Label3", "Knotenanf.nr.", 176, 24);
    Label4 = PlaceLabel(this, TabSheet1, "Label4", "Knotenendnr.", 240, 24);
    Label11 = PlaceLabel(this, TabSheet1, "Label11", "m", 320, 24);
    Label6 = PlaceLabel(this, TabSheet1, "Label6", "mm", 392, 24);
    Label10 = PlaceLabel(this, TabSheet1, "Label10", "mm", 448, 24);
    // Each edit's left edge lines up with the label above it, for example "Zeile" at 48 over Edit1
    // at 48.
    Edit1 = PlaceEdit(this, TabSheet1, "Edit1", 48, 40, "", &TForm1::Edit1KeyPress);
    Edit2 = PlaceEdit(this, TabSheet1, "Edit2", 112, 40, " ", &TForm1::Edit2KeyPress);
    Edit3 = PlaceEdit(this, TabSheet1, "Edit3", 176, 40, " ", &TForm1::Edit3KeyPress);
    Edit4 = PlaceEdit(this, TabSheet1, "Edit4", 240, 40, " ", &TForm1::Edit4KeyPress);
    Edit5 = PlaceEdit(this, TabSheet1, "Edit5", 304, 40, " ", &TForm1::Edit5KeyPress);
    Edit6 = PlaceEdit(this, TabSheet1, "Edit6", 368, 40, " ", &TForm1::Edit6KeyPress);
    Edit7 = PlaceEdit(this, TabSheet1, "Edit7", 432, 40, " ", &TForm1::Edit7KeyPress);
    // Only "Hinzufügen" is a tab stop on this page, as the last link of the tab order below; the
    // search and cancel buttons are reached by mouse.
    Hinzu1 = PlaceButton(this, TabSheet1, "Hinzu1", "Hinzufügen", 48, 88, &TForm1::Hinzu1Click, true);
    Entfern1 = PlaceButton(this, TabSheet1, "Entfern1", "Entfernen", 136, 88, &TForm1::Entfern1Click);
    Suche1 = PlaceButton(this, TabSheet1, "Suche1", "Suche Strang", 568, 264, &TForm1::Suche1Click);
    Weiter1 = PlaceButton(this, TabSheet1, "Weiter1", "Weiter", 568, 296, &TForm1::Weiter1Click);
    Abbrechen1 = PlaceButton(this, TabSheet1, "Abbrechen1", "Abbrechen", 568, 328, &TForm1::Abbrechen1Click);
    // The grid's size in cells comes from PipeGrid, and the pixel box 481 by 225 starts below the
    // buttons at top 128.
    StringGrid1 = PlaceGrid(this, TabSheet1, "StringGrid1", PipeGrid::ColumnCount, PipeGrid::RowCount, 48, 128, 481,
                            225);
    // Seven fields and then Hinzu1: eight controls, seven links.
    SetTabOrder({Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Hinzu1});
}

void TForm1::CreatePumpPage() {
    TabSheet2 = Named(new TTabSheet(this, PageControl1), "TabSheet2");
    TabSheet2->Caption = "Pumpe";
    Label12 = PlaceLabel(this, TabSheet2, "Label12", "Zeile", 24, 16);
    Label13 = PlaceLabel(this, TabSheet2, "Label13", "Pumpennr.", 72, 16);
    Label14 = PlaceLabel(this, TabSheet2, "Label14", "Knotenanfnr.", 136, 16);
    Label15 = PlaceLabel(this, TabSheet2, "Label15", "Knotenendnr.", 200, 16);
    Label17 = PlaceLabel(this, TabSheet2, "Label17", "h    [m]", 24, 64);
    Label16 = PlaceLabel(this, TabSheet2, "Label16", "Q   [l/s]", 24, 96);
    Edit8 = PlaceEdit(this, TabSheet2, "Edit8", 8, 32, "", &TForm1::Edit8KeyPress);
    Edit9 = PlaceEdit(this, TabSheet2, "Edit9", 72, 32, " ", &TForm1::Edit9KeyPress);
    Edit10 = PlaceEdit(this, TabSheet2, "Edit10", 136, 32, " ", &TForm1::Edit10KeyPress);
    Edit11 = PlaceEdit(this, TabSheet2, "Edit11", 200, 32, " ", &TForm1::Edit11KeyPress);
    // Support point k: h k and Q k at left 72 + 64 (k - 1), one key handler
    // each.
    const KeyHandler headKeys[PumpGrid::SupportPoints] = {
        &TForm1::h1KeyPress, &TForm1::h2KeyPress, &TForm1::h3KeyPress, &TForm1::h4KeyPress,
        &TForm1::h5KeyPress, &TForm1::h6KeyPress, &TForm1::h7KeyPress, &TForm1::h8KeyPress};
    // Index k - 1 in these tables must match index k - 1 in PumpGrid::HeadFields and FlowFields,
    // or a field would get another field's key filter.
    const KeyHandler flowKeys[PumpGrid::SupportPoints] = {
        &TForm1::Q1KeyPress, &TForm1::Q2KeyPress, &TForm1::Q3KeyPress, &TForm1::Q4KeyPress,
        &TForm1::Q5KeyPress, &TForm1::Q6KeyPress, &TForm1::Q7KeyPress, &TForm1::Q8KeyPress};
    // Stores each new edit in the member that HeadFields[k - 1] points to. For k = 8 the field
    // sits at 72 + 64 * 7 = 520 and ends at 580. The name "h8" comes from a temporary string that
    // ends with the statement.
    for (int k = 1; k <= PumpGrid::SupportPoints; ++k)
        this->*PumpGrid::HeadFields[k - 1] = PlaceEdit(this, TabSheet2, ("h" + std::to_string(k)).c_str(),
                                                       72 + 64 * (k - 1), 64, " ", headKeys[k - 1]);
    // The flow row uses the same columns as the heads, 24 pixels lower at top 88.
    for (int k = 1; k <= PumpGrid::SupportPoints; ++k)
        this->*PumpGrid::FlowFields[k - 1] = PlaceEdit(this, TabSheet2, ("Q" + std::to_string(k)).c_str(),
                                                       72 + 64 * (k - 1), 88, " ", flowKeys[k - 1]);
    Hinzu2 = PlaceButton(this, TabSheet2, "Hinzu2", "Hinzufügen", 16, 128, &TForm1::Hinzu2Click, true);
    Entfern2 = PlaceButton(this, TabSheet2, "Entfern2", "Entfernen", 104, 128, &TForm1::Entfern2Click);
    // "Kennlinie" is a tab stop and closes the tab order after "Hinzufügen".
    Button1 = PlaceButton(this, TabSheet2, "Button1", "Kennlinie", 640, 96, &TForm1::Button1Click, true);
    Suche2 = PlaceButton(this, TabSheet2, "Suche2", "Suche Pumpe", 640, 256, &TForm1::Suche2Click);
    Weiter2 = PlaceButton(this, TabSheet2, "Weiter2", "Weiter", 640, 288, &TForm1::Weiter2Click);
    Abbrechen2 = PlaceButton(this, TabSheet2, "Abbrechen2", "Abbrechen", 640, 320, &TForm1::Abbrechen2Click);
    StringGrid2 = PlaceGrid(this, TabSheet2, "StringGrid2", PumpGrid::ColumnCount, PumpGrid::RowCount, 8, 168, 609,
                            177);
    // The number row's fields, all heads, all flows, then the two buttons.
    std::vector<TControl*> tabOrder = {Edit8, Edit9, Edit10, Edit11};
    // FieldsOf yields the members in table order, so the tab order runs h1 to h8 and then Q1 to
    // Q8: 22 controls in all, giving 21 links.
    for (TEdit* field : FieldsOf(this, PumpGrid::HeadFields)) tabOrder.push_back(field);
    for (TEdit* field : FieldsOf(this, PumpGrid::FlowFields)) tabOrder.push_back(field);
    tabOrder.insert(tabOrder.end(), {Hinzu2, Button1});
    SetTabOrder(tabOrder);
}

// The geodetic height stays hidden and disabled.
void TForm1::CreateNodePage() {
    TabSheet3 = Named(new TTabSheet(this, PageControl1), "TabSheet3");
    TabSheet3->Caption = "Knoten";
    Label28 = PlaceLabel(this, TabSheet3, "Label28", "Zeile", 56, 32);
    Label8 = PlaceLabel(this, TabSheet3, "Label8", "Knotnum", 120, 32);
    Label19 = PlaceLabel(this, TabSheet3, "Label19", "bek. Druck", 176, 32);
    Label20 = PlaceLabel(this, TabSheet3, "Label20", "Zugabe", 240, 32);
    Label21 = PlaceLabel(this, TabSheet3, "Label21", "Entnahme", 304, 32);
    Label18 = PlaceLabel(this, TabSheet3, "Label18", "h geo", 376, 32);
    // The caption for the geodetic height is hidden along with its unit label and field.
    Label18->Visible = false;
    Label27 = PlaceLabel(this, TabSheet3, "Label27", "[-]", 72, 48);
    Label26 = PlaceLabel(this, TabSheet3, "Label26", "[-]", 129, 48);
    Label23 = PlaceLabel(this, TabSheet3, "Label23", "[mNN]", 184, 48);
    Label24 = PlaceLabel(this, TabSheet3, "Label24", "[l/s]", 248, 48);
    Label25 = PlaceLabel(this, TabSheet3, "Label25", "[l/s]", 312, 48);
    Label22 = PlaceLabel(this, TabSheet3, "Label22", "[mNN]", 376, 48);
    Label22->Visible = false;
    Zeil3 = PlaceEdit(this, TabSheet3, "Zeil3", 48, 64, "", &TForm1::Zeil3KeyPress);
    Knotnum = PlaceEdit(this, TabSheet3, "Knotnum", 112, 64, "", &TForm1::KnotnumKeyPress);
    Druck = PlaceEdit(this, TabSheet3, "Druck", 176, 64, "", &TForm1::DruckKeyPress);
    Zugabe = PlaceEdit(this, TabSheet3, "Zugabe", 240, 64, "", &TForm1::ZugabeKeyPress);
    Entnahme = PlaceEdit(this, TabSheet3, "Entnahme", 304, 64, "", &TForm1::EntnahmeKeyPress);
    hgeo = PlaceEdit(this, TabSheet3, "hgeo", 368, 64, "", &TForm1::hgeoKeyPress);
    // Hidden, disabled and no tab stop, so it can neither be seen, focused nor typed into; it is
    // also left out of the tab order below.
    hgeo->Visible = false;
    hgeo->Enabled = false;
    hgeo->TabStop = false;
    Hinzu3 = PlaceButton(this, TabSheet3, "Hinzu3", "Hinzufügen", 40, 112, &TForm1::Hinzu3Click, true);
    Entfern3 = PlaceButton(this, TabSheet3, "Entfern3", "Entfernen", 128, 112, &TForm1::Entfern3Click);
    Suche3 = PlaceButton(this, TabSheet3, "Suche3", "Suche Knoten", 528, 272, &TForm1::Suche3Click);
    Fertigstellen = PlaceButton(this, TabSheet3, "Fertigstellen", "Fertigstellen", 528, 304,
                                &TForm1::FertigstellenClick);
    // The hint appears because ShowHint is set on the button itself.
    Fertigstellen->Hint = "Eingabedaten werden gespeichert";
    Fertigstellen->ShowHint = true;
    Abbrechen3 = PlaceButton(this, TabSheet3, "Abbrechen3", "Abbrechen", 528, 336, &TForm1::Abbrechen3Click);
    Abbrechen3->Hint = "Eingabe beenden ";
    Abbrechen3->ShowHint = true;
    StringGrid3 = PlaceGrid(this, TabSheet3, "StringGrid3", NodeGrid::ColumnCount, NodeGrid::RowCount, 40, 160, 353,
                            209);
    // Five node fields and then Hinzu3; hgeo is skipped.
    SetTabOrder({Zeil3, Knotnum, Druck, Zugabe, Entnahme, Hinzu3});
}

// Fills the client area when shown; wraps, no scroll bars.
void TForm1::CreateTextView() {
    // Takes the whole client area when visible. It starts hidden, so the page control is what the
    // user sees first.
    RichEdit1 = Named(new TRichEdit(this), "RichEdit1");
    RichEdit1->SetParent(this);
    RichEdit1->Align = alClient;
    RichEdit1->PlainText = true;
    RichEdit1->WordWrap = true;
    RichEdit1->ScrollBars = ssNone;
    RichEdit1->ReadOnly = false;
    // The report style is applied before any text goes in.
    ApplyReportTextStyle(RichEdit1);
    RichEdit1->Lines->SetText("RichEdit1");
    RichEdit1->Visible = false;
}

void TForm1::CreateFileDialogs() {
    // Dialogs 1 open and save output text with the default extension "aus"; dialogs 2 open and
    // save projects with the default extension "ein".
    OpenDialog1 = Named(new TOpenDialog(this), "OpenDialog1");
    Describe(OpenDialog1, "Datei öffnen", "aus", "Ausgabedateien|*.aus|Eingabedateien|*.ein|Datendateien|*.dat|RichText|*.rtf");
    SaveDialog1 = Named(new TSaveDialog(this), "SaveDialog1");
    Describe(SaveDialog1, "Speichern unter", "aus", "Ausgabedateien|*.aus");
    OpenDialog2 = Named(new TOpenDialog(this), "OpenDialog2");
    Describe(OpenDialog2, "Projekt öffnen", "ein", "Eingabedateien|*.ein|Datendateien|*.dat|Richtext|*.rtf");
    SaveDialog2 = Named(new TSaveDialog(this), "SaveDialog2");
    Describe(SaveDialog2, "Projekt speichern", "ein", "Eingabedateien|*.ein");
}

TForm1::~TForm1() = default;

void TForm1::FormCreate(TObject*) {
    // The help file is looked up in the program's own folder, whatever the current directory is.
    Application->HelpFile = ExtractFilePath(Application->ExeName) + "Dodezevuvo.hlp";
    CurrentFileName = UnnamedProject;
    // The page control is created hidden, so input mode starts only here. The active page stays
    // "Knoten", which CreatePages chose.
    PageControl1->Show();
    ShowInStatusBar(CurrentFileName);
    ResetInputGrids(this);
    // Hides the section view's two entry points, the menu and its tool button.
    Graphik1->Visible = false;
    ToolButton14->Visible = false;
}

// Switches to input mode from the text view. It disables only the tool bar's file buttons, hides
// the text, opens the pipe page and starts a new unnamed project with reset grids.
void TForm1::Eingabe1Click(TObject*) {
    EnableFileButtons(false);
    RichEdit1->Hide();
    PageControl1->Show();
    PageControl1->ActivePage = TabSheet1;
    CurrentFileName = UnnamedProject;
    ShowInStatusBar(CurrentFileName);
    ResetInputGrids(this);
}

// Writes both places because the bar is in simple mode and shows only SimpleText. Panel 0 must
// exist, and CreateStatusBar adds two.
void TForm1::ShowInStatusBar(const AnsiString& fileName) {
    StatusBar1->Panels->Items[0]->Text = fileName;
    StatusBar1->SimpleText = fileName;
}

// Covers exactly ToolButton1 to ToolButton4. Passing true also enables the save button, which
// starts disabled.
void TForm1::EnableFileButtons(bool enabled) {
    for (TToolButton* button : {ToolButton1, ToolButton2, ToolButton3, ToolButton4}) button->Enabled = enabled;
}

// Closing the main window ends Application->Run in main, and so the program.
void TForm1::DateiBeendenExecute(TObject*) {
    Close();
}

void TForm1::TabSheet1ContextPopup(TObject*, const TPoint&, bool&) {
    // No context menu on the page: the default handling goes on.
}
