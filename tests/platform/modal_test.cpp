#include "scripted_interaction.h"

#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ModalTest : public ::testing::Test {
protected:
    std::unique_ptr<TForm> form = std::make_unique<TForm>(Application);
    int closeCalls = 0;
    bool keepOpen = true;
    void SetUp() override {
        form->Caption = "Ausgabe";
        // Refuses the first close, like a viewer whose save failed.
        form->OnClose = [this](TObject*, TCloseAction& action) {
            ++closeCalls;
            EXPECT_EQ(action, caHide);
            if (keepOpen) action = caNone;
            keepOpen = false;
        };
    }
};

TEST_F(ModalTest, ScriptedCloseProtocolKeepsTheWindowOpenOnCaNone) {
    ScriptedInteraction ui;
    ui.modalScripts.push_back([](TForm& window) {
        EXPECT_TRUE(window.Visible);
        return mrCancel;
    });
    ui.modalScripts.push_back([](TForm& window) {
        EXPECT_EQ(window.ModalResult, mrNone);  // reset when the close was refused
        window.ModalResult = mrOk;
        return mrNone;  // the result the window holds counts
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(closeCalls, 2);
    EXPECT_TRUE(ui.modalScripts.empty());
    EXPECT_EQ(ui.modalCaptions, (std::vector<AnsiString>{"Ausgabe"}));
    EXPECT_FALSE(form->Visible);
    EXPECT_FALSE(form->IsModalRunning());
}

TEST_F(ModalTest, RealModalLoopRunsTheSameProtocol) {
    auto* ok = new TButton(form.get());
    ok->ModalResult = mrOk;
    // The close box first (refused by OnClose), then the button.
    QTimer::singleShot(0, [this, ok] {
        form->Widget()->close();
        QTimer::singleShot(0, [this, ok] {
            EXPECT_TRUE(form->IsModalRunning());
            EXPECT_TRUE(form->Widget()->isVisible());
            ok->Click();
        });
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(closeCalls, 2);
    EXPECT_FALSE(form->Widget()->isVisible());
}

TEST_F(ModalTest, UnscriptedCallsFailTheTestAndCancel) {
    ScriptedInteraction ui;
    keepOpen = false;
    TOpenDialog dialog(nullptr);
    dialog.Title = "Datei öffnen";
    int result = 0;
    bool chosen = true;
    int answer = 0;
    {
        ScriptedInteraction inner;
        EXPECT_NONFATAL_FAILURE(result = form->ShowModal(), "unexpected modal window \"Ausgabe\"");
        EXPECT_NONFATAL_FAILURE(chosen = dialog.Execute(), "unexpected file dialog \"Datei öffnen\"");
        EXPECT_NONFATAL_FAILURE(answer = Application->MessageBox("Speichern?", "Frage", 0x123),
                                "unexpected message box: \"Speichern?\"");
    }
    EXPECT_EQ(result, mrCancel);
    EXPECT_FALSE(chosen);
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(&Application->UI(), &ui);  // the inner one put the outer one back
}

TEST_F(ModalTest, CloseOfTheMainWindowEndsTheProgram) {
    keepOpen = false;
    TForm* previous = Application->MainForm;
    Application->MainForm = form.get();
    form->Show();
    form->Close();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(form->Visible);
    Application->MainForm = previous;
}

}  // namespace
