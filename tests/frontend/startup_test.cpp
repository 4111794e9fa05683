#include "frontend_fixture.h"
#include "startup.h"

#include "about_box.h"
#include "pump_chart.h"
#include "results_viewer.h"
#include "search_dialog.h"
#include "section_chart.h"

#include <vector>

namespace {

class StartupTest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        // The start-up builds its own main window.
        delete Form1;
        Form1 = nullptr;
    }
    void TearDown() override {
        Application->MainForm = nullptr;
        FrontEndTest::TearDown();
    }
};

// In a folder without a report the viewer's load fails: one exception box,
// and the remaining windows are still created, in order, none shown yet.
TEST_F(StartupTest, AMissingReportShowsOneBoxAndTheStartGoesOn) {
    CreateStartupWindows();

    ASSERT_EQ(ui.exceptions.size(), 1u);
    EXPECT_EQ(ui.exceptions[0], "Datei ausgabe.aus kann nicht geöffnet werden");

    const std::vector<TForm*> expected = {Form1, Form2, Form3, Form4, Form5, AboutBox1};
    for (TForm* form : expected) {
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(form->Visible);
    }
    EXPECT_EQ(Application->MainForm, Form1);

    std::vector<TForm*> created;
    for (TComponent* component : Application->Components())
        if (auto* form = dynamic_cast<TForm*>(component)) created.push_back(form);
    EXPECT_EQ(created, expected);
}

TEST_F(StartupTest, AReportInTheFolderIsLoadedWithoutABox) {
    WriteWorkingFile("ausgabe.aus", "Bericht\r\n");
    CreateStartupWindows();
    EXPECT_TRUE(ui.exceptions.empty());
    EXPECT_EQ((*Form5->RichEdit1->Lines)[0], "Bericht");
}

}  // namespace
