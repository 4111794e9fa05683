// The three save dialogs ask before they replace a file, and nothing is
// written before "Ja". Each road starts from a project opened with
// "Projekt", which is the file the user is about to lose.
#include "frontend_fixture.h"
#include "results_viewer.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The project as opened: line feeds alone and decimal points, so that each
// save that replaces it is told apart from it.
const char* const kOpenedProject =
    "1\t1\t2\t0\t1\n\n"
    "1\t0\t1\t100.5\t150\t0.1\t\n"
    "\n\n\n\n\n"
    "0\t120\t---\t---\t---\t\n"
    "1\t---\t---\t10\t---\t\n";
// What "Fertigstellen" saves from the grids: the network file with points.
const char* const kSavedProject =
    "1\t1\t2\t0\t1\r\n\r\n"
    "1\t0\t1\t100.5\t150\t0.1\t\r\n"
    "\r\n\r\n\r\n\r\n"
    "0\t120\t---\t---\t---\t\r\n"
    "1\t---\t---\t10\t---\t\r\n";
// What "Speichern unter" saves from the text view: the project as read back,
// with commas.
const char* const kSavedView =
    "1\t1\t2\t0\t1\r\n\r\n"
    "1\t0\t1\t100,5\t150\t0,1\t\r\n"
    "\r\n\r\n\r\n\r\n\r\n"
    "0\t120\t---\t---\t---\t\r\n"
    "1\t---\t---\t10\t---\t\r\n";
const char* const kReport = "Bericht\r\n";

const char* const kProjectName = "netz-gross.ein";
const char* const kOtherName = "netz-neu.ein";

enum class Road { ProjectSave, SaveAs, ReportSave };
enum class Reply { Yes, NoThenCancel, NoThenAnotherName };

struct ReplaceCase {
    Road road;
    Reply reply;
};

std::string NameOf(const ReplaceCase& c) {
    const char* const roads[] = {"Fertigstellen", "DateiSpeichern", "Ergebnisanzeige"};
    const char* const replies[] = {"Ja", "NeinDannAbbrechen", "NeinDannAndererName"};
    return std::string(roads[static_cast<int>(c.road)]) + "_" + replies[static_cast<int>(c.reply)];
}

void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << NameOf(c); }

class ReplaceQuestion : public FrontEndTest, public ::testing::WithParamInterface<ReplaceCase> {
protected:
    std::string PathOf(const char* name) const { return (workDir / name).string(); }

    // Runs the road's save; the file dialog's answers are already queued.
    // Returns what the save writes and the dialog's title.
    std::pair<std::string, std::string> Save(Road road) {
        switch (road) {
        case Road::ProjectSave:
            Form1->Fertigstellen->Click();
            return {kSavedProject, "Projekt speichern"};
        case Road::SaveAs:
            // "Abbrechen" on the page enables "Datei speichern", which asks
            // for a name for the network text the view holds.
            ui.messageBoxAnswers.push_front(IDYES);
            Form1->Abbrechen1->Click();
            EXPECT_TRUE(Form1->ToolButton3->Enabled);
            Form1->ToolButton3->Click();
            return {kSavedView, "Speichern unter"};
        case Road::ReportSave: {
            WriteWorkingFile("ausgabe.aus", kReport);
            std::unique_ptr<TForm5> viewer(new TForm5(Application));
            ui.messageBoxAnswers.push_front(IDYES);  // "Speicherung der Ergebnisse ?"
            TCloseAction action = caHide;
            viewer->FormClose(viewer.get(), action);
            EXPECT_EQ(action, caHide) << "the viewer closes";
            return {kReport, "Speichern unter"};  // the dialog has no title of its own
        }
        }
        return {};
    }
};

TEST_P(ReplaceQuestion, NothingIsReplacedBeforeJa) {
    const auto [road, reply] = GetParam();
    WriteWorkingFile(kProjectName, kOpenedProject);
    ui.fileDialogAnswers.push_back(PathOf(kProjectName));
    Form1->Projekt->Execute();
    ASSERT_EQ(Form1->CurrentFileName, PathOf(kProjectName));
    const std::string networkBefore = ReadWorkingFile("eingabe.dat");
    ui.messageBoxes.clear();
    ui.fileDialogs.clear();

    ui.fileDialogAnswers.push_back(PathOf(kProjectName));
    ui.messageBoxAnswers.push_back(reply == Reply::Yes ? IDYES : IDNO);
    if (reply == Reply::NoThenCancel) ui.fileDialogAnswers.push_back(std::nullopt);
    if (reply == Reply::NoThenAnotherName) ui.fileDialogAnswers.push_back(PathOf(kOtherName));
    const auto [written, title] = Save(road);

    ASSERT_FALSE(ui.messageBoxes.empty());
    const auto& question = ui.messageBoxes.back();
    EXPECT_EQ(question.text, "Die Datei \"netz-gross.ein\" ist bereits vorhanden.\nSoll sie ersetzt werden?");
    EXPECT_EQ(question.caption, title);
    EXPECT_EQ(question.flags, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    EXPECT_TRUE(ui.messageBoxAnswers.empty() && ui.fileDialogAnswers.empty());

    // "Nein" opens the dialog again, in the folder and on the name refused.
    ASSERT_EQ(ui.fileDialogs.size(), reply == Reply::Yes ? 1u : 2u);
    if (reply != Reply::Yes) {
        EXPECT_EQ(ui.fileDialogs[1].fileName, PathOf(kProjectName));
        EXPECT_EQ(ui.fileDialogs[1].initialDir, workDir.string() + "/");
    }

    EXPECT_EQ(ReadWorkingFile(kProjectName), Utf8ToCp1252(reply == Reply::Yes ? written : kOpenedProject));
    EXPECT_EQ(ReadWorkingFile(kOtherName), reply == Reply::NoThenAnotherName ? written : "");
    if (road == Road::ReportSave) return;  // the viewer has no document name
    EXPECT_EQ(Form1->CurrentFileName, PathOf(reply == Reply::NoThenAnotherName ? kOtherName : kProjectName));
    // The project save converts "eingabe.dat" only once a name is taken;
    // "Speichern unter" leaves it alone.
    if (road == Road::ProjectSave && reply == Reply::NoThenCancel) {
        EXPECT_NE(ReadWorkingFile("eingabe.dat").find("100,5"), std::string::npos);
    }
    if (road == Road::SaveAs) {
        EXPECT_EQ(ReadWorkingFile("eingabe.dat"), networkBefore);
    }
}

std::vector<ReplaceCase> EveryDialogAndReply() {
    std::vector<ReplaceCase> cases;
    for (Road road : {Road::ProjectSave, Road::SaveAs, Road::ReportSave})
        for (Reply reply : {Reply::Yes, Reply::NoThenCancel, Reply::NoThenAnotherName}) cases.push_back({road, reply});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ReplaceQuestion, ::testing::ValuesIn(EveryDialogAndReply()),
                         [](const auto& info) { return NameOf(info.param); });

// A new name asks nothing, and neither do the working files written without
// a dialog.
TEST_F(FrontEndTest, ANewNameIsSavedWithoutAQuestion) {
    WriteWorkingFile("eingabe.dat", "alt\r\n");
    ui.fileDialogAnswers.push_back((workDir / "neu.ein").string());
    Form1->Fertigstellen->Click();
    EXPECT_TRUE(ui.messageBoxes.empty());
    EXPECT_EQ(ReadWorkingFile("neu.ein"), "1\t0\t0\t0\t0\r\n\r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(ReadWorkingFile("eingabe.dat"), ReadWorkingFile("neu.ein"));
}

}  // namespace
