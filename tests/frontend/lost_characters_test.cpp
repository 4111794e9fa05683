// Text with characters that the Windows code page cannot hold: every save
// that writes the user's text asks first, naming them and where they stand.
// "Nein" writes nothing; "Ja" writes each as "?".
#include "frontend_fixture.h"
#include "results_viewer.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

enum class Road { Speichern, SpeichernUnter, Fertigstellen, Ergebnisanzeige };

struct LostCase {
    Road road;
    bool yes;
};

std::string NameOf(const LostCase& c) {
    const char* const roads[] = {"Speichern", "SpeichernUnter", "Fertigstellen", "Ergebnisanzeige"};
    return std::string(roads[static_cast<int>(c.road)]) + (c.yes ? "_Ja" : "_Nein");
}

void PrintTo(const LostCase& c, std::ostream* os) { *os << NameOf(c); }

// The text view's and the viewer's text: "Δ" twice, "ź" once, on two lines.
const char* const kText = "Δh = 5 m\r\nohne\r\nź und Δ\r\n";
const char* const kTextWithMarks = "?h = 5 m\r\nohne\r\n? und ?\r\n";
const char* const kTextQuestion =
    "Die Zeichen \"Δ\" (U+0394), \"ź\" (U+017A) kommen im Zeichensatz Windows-1252 nicht vor.\n"
    "Sie stehen in:\nZeile 1\nZeile 3\n"
    "Beim Speichern würde jedes als \"?\" geschrieben.\n\nTrotzdem speichern?";
const char* const kCellQuestion =
    "Das Zeichen \"Δ\" (U+0394) kommt im Zeichensatz Windows-1252 nicht vor.\n"
    "Es steht in:\nTabelle \"Rohr\", Zeile 1, Spalte 4 (Länge)\n"
    "Beim Speichern würde es als \"?\" geschrieben.\n\nTrotzdem speichern?";

class LostCharacters : public FrontEndTest, public ::testing::WithParamInterface<LostCase> {
protected:
    std::string PathOf(const char* name) const { return (workDir / name).string(); }
};

TEST_P(LostCharacters, AreAskedAboutBeforeAnythingIsWritten) {
    const auto [road, yes] = GetParam();
    const char* file = "bericht.aus";
    const char* written = kTextWithMarks;
    const char* question = kTextQuestion;
    std::unique_ptr<TForm5> viewer;
    WriteWorkingFile(file, "alt\r\n");
    ui.messageBoxAnswers.push_back(yes ? IDYES : IDNO);

    switch (road) {
    case Road::Speichern:  // a file opened and edited is written back without a dialog
        ui.fileDialogAnswers.push_back(PathOf(file));
        Form1->DateiOeffnen->Execute();
        Form1->RichEdit1->Lines->SetText(kText);
        Form1->DateiSpeichern->Execute();
        break;
    case Road::SpeichernUnter:
        Form1->DateiNeu->Execute();
        Form1->RichEdit1->Lines->SetText(kText);
        ui.messageBoxAnswers.push_back(IDYES);  // replace the old file
        if (yes) ui.fileDialogAnswers.push_back(PathOf(file));
        Form1->DateiSpeichernUnter->Execute();
        if (!yes) ui.messageBoxAnswers.clear();
        break;
    case Road::Fertigstellen:  // a cell edited in place in its grid
        file = "eingabe.dat";
        WriteWorkingFile(file, "alt\r\n");
        written = "1\t1\t0\t0\t0\r\n\r\n1\t0\t1\t?5\t150\t0,1\t\r\n\r\n\r\n\r\n\r\n";
        question = kCellQuestion;
        Form1->StringGrid1->Cells[1][1] = "1";
        Form1->StringGrid1->Cells[2][1] = "0";
        Form1->StringGrid1->Cells[3][1] = "1";
        Form1->StringGrid1->Cells[4][1] = "Δ5";
        Form1->StringGrid1->Cells[5][1] = "150";
        Form1->StringGrid1->Cells[6][1] = "0,1";
        if (yes) ui.fileDialogAnswers.push_back(std::nullopt);  // no project file
        Form1->Fertigstellen->Click();
        break;
    case Road::Ergebnisanzeige: {  // the report, edited in the viewer
        WriteWorkingFile("ausgabe.aus", "Bericht\r\n");
        viewer.reset(new TForm5(Application));
        viewer->RichEdit1->Lines->SetText(kText);
        ui.messageBoxAnswers.push_front(IDYES);  // "Speicherung der Ergebnisse ?"
        ui.messageBoxAnswers.push_back(IDYES);   // replace the old file
        if (yes) ui.fileDialogAnswers.push_back(PathOf(file));
        TCloseAction action = caHide;
        viewer->FormClose(viewer.get(), action);
        // "Nein" keeps the viewer open, so the text can be mended.
        EXPECT_EQ(action, yes ? caHide : caNone);
        if (!yes) ui.messageBoxAnswers.clear();
        break;
    }
    }

    const auto asked = std::find_if(ui.messageBoxes.begin(), ui.messageBoxes.end(), [](const auto& box) {
        return box.caption == "Zeichen nicht speicherbar";
    });
    ASSERT_NE(asked, ui.messageBoxes.end());
    EXPECT_EQ(std::string(asked->text), question);
    EXPECT_EQ(asked->flags, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
    EXPECT_EQ(ReadWorkingFile(file), yes ? std::string(written) : std::string("alt\r\n"));
    // "Nein" comes before any file dialog.
    if (!yes && road != Road::Speichern) {
        EXPECT_TRUE(ui.fileDialogs.empty());
    }
    EXPECT_TRUE(ui.messageBoxAnswers.empty() && ui.fileDialogAnswers.empty());
    EXPECT_TRUE(ui.exceptions.empty());
}

std::vector<LostCase> EveryRoadAndAnswer() {
    std::vector<LostCase> cases;
    for (Road road : {Road::Speichern, Road::SpeichernUnter, Road::Fertigstellen, Road::Ergebnisanzeige})
        for (bool yes : {false, true}) cases.push_back({road, yes});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Saves, LostCharacters, ::testing::ValuesIn(EveryRoadAndAnswer()),
                         [](const auto& info) { return NameOf(info.param); });

// A long list is cut short, so the question still fits on the screen; the
// code point tells apart characters that show nothing at all.
TEST_F(FrontEndTest, ManyLostCharactersAreCountedRatherThanListed) {
    Form1->DateiNeu->Execute();
    std::string text;
    for (int i = 0; i < 12; ++i) text += "\u200B" + Utf8Of(U'\u0391' + static_cast<char32_t>(i)) + "\r\n";
    Form1->RichEdit1->Lines->SetText(text);
    ui.messageBoxAnswers.push_back(IDNO);
    Form1->DateiSpeichernUnter->Execute();
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    const std::string shown = ui.messageBoxes[0].text;
    EXPECT_EQ(shown.substr(0, shown.find('\n')),
              "Die Zeichen \"\u200B\" (U+200B), \"Α\" (U+0391), \"Β\" (U+0392), \"Γ\" (U+0393), \"Δ\" (U+0394), "
              "\"Ε\" (U+0395), \"Ζ\" (U+0396), \"Η\" (U+0397), \"Θ\" (U+0398), \"Ι\" (U+0399) und 3 weitere "
              "kommen im Zeichensatz Windows-1252 nicht vor.");
    EXPECT_NE(shown.find("Zeile 5\nund 7 weiteren Stellen\n"), std::string::npos) << shown;
    EXPECT_TRUE(ui.fileDialogs.empty());
}

}  // namespace
