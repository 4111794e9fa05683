/*
 * Tests how a form's modal loop treats OnClose, both under a scripted interaction and in Qt's real
 * loop. It also checks that unscripted windows, file dialogs and message boxes fail the test and
 * cancel, and that closing the main window ends the program. Finally it checks how
 * ShowModalForOneUse prepares, names, shows and deletes a window. ModalTest's OnClose counts its
 * calls and expects caHide. It refuses the first close unless a test clears keepOpen beforehand,
 * so each test chooses whether one refusal happens.
 */
#include "scripted_interaction.h"

#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <stdexcept>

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
            // caNone keeps the window open; because keepOpen is cleared right after, only the
            // first call refuses.
            if (keepOpen) action = caNone;
            keepOpen = false;
        };
    }
};

TEST_F(ModalTest, ScriptedCloseProtocolKeepsTheWindowOpenOnCaNone) {
    ScriptedInteraction ui;
    // Scripts are used one per modal step, in order: this one's mrCancel is the close attempt that
    // OnClose refuses.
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
    // One caption for one ShowModal, although two scripts ran.
    EXPECT_EQ(ui.modalCaptions, (std::vector<AnsiString>{"Ausgabe"}));
    EXPECT_FALSE(form->Visible);
    EXPECT_FALSE(form->IsModalRunning());
}

TEST_F(ModalTest, RealModalLoopRunsTheSameProtocol) {
    auto* ok = new TButton(form.get());
    ok->ModalResult = mrOk;
    // The close box first (refused by OnClose), then the button.
    QTimer::singleShot(0, [this, ok] {
        // The close box sends a close event, which the first OnClose call refuses.
        form->Widget()->close();
        QTimer::singleShot(0, [this, ok] {
            EXPECT_TRUE(form->IsModalRunning());
            EXPECT_TRUE(form->Widget()->isVisible());
            // The button's ModalResult of mrOk ends the loop, and the second OnClose call lets the
            // close through.
            ok->Click();
        });
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(closeCalls, 2);
    EXPECT_FALSE(form->Widget()->isVisible());
}

TEST_F(ModalTest, UnscriptedCallsFailTheTestAndCancel) {
    ScriptedInteraction ui;
    // With no refusal, each unscripted call cancels at once.
    keepOpen = false;
    TOpenDialog dialog(nullptr);
    dialog.Title = "Datei öffnen";
    int result = 0;
    bool chosen = true;
    int answer = 0;
    {
        // The inner interaction has no scripts, so each of the three calls adds a nonfatal failure
        // naming the window, dialog or box and returns a cancel.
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
    // No refusal here, so Close hides the window and, as the main form, terminates the program.
    keepOpen = false;
    TForm* previous = Application->MainForm;
    Application->MainForm = form.get();
    form->Show();
    form->Close();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(form->Visible);
    // The previous main form is restored for the tests that follow.
    Application->MainForm = previous;
}

bool OwnedByApplication(const TComponent* component) {
    const auto& owned = Application->Components();
    return std::find(owned.begin(), owned.end(), component) != owned.end();
}

// ShowModalForOneUse points this at the window while it is shown and clears it afterwards unless
// the window is kept.
TForm* oneUseWindow = nullptr;

TEST(ModalForOneUseTest, DeletesTheWindowAndClearsItsPointerUnlessKeptAfterOk) {
    struct Case {
        AfterModal after;
        int result;
        bool kept;
    };
    // Delete always deletes the window; KeepIfOk keeps it only on mrOk, and a kept window stays
    // among Application's components.
    const Case cases[] = {
        {AfterModal::Delete, mrOk, false},
        {AfterModal::Delete, mrCancel, false},
        {AfterModal::KeepIfOk, mrOk, true},
        {AfterModal::KeepIfOk, mrCancel, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        ScriptedInteraction ui;
        ui.modalScripts.push_back([&](TForm& window) {
            EXPECT_EQ(oneUseWindow, &window);  // named while it is shown
            EXPECT_EQ(window.Caption.Get(), "Vorbereitet");
            return c.result;
        });
        const int result =
            ShowModalForOneUse(oneUseWindow, c.after, [](TForm& window) { window.Caption = "Vorbereitet"; });
        EXPECT_EQ(result, c.result);
        ASSERT_EQ(ui.modalForms.size(), 1u);
        TForm* shown = ui.modalForms[0];
        EXPECT_EQ(OwnedByApplication(shown), c.kept);
        EXPECT_EQ(oneUseWindow, c.kept ? shown : nullptr);
        // The kept window is deleted here and the pointer reset, so each case starts with none.
        if (c.kept) delete shown;
        oneUseWindow = nullptr;
    }
}

TEST(ModalForOneUseTest, AnExceptionWhilePreparingOrShowingStillDeletesTheWindow) {
    for (const bool inPrepare : {true, false}) {
        SCOPED_TRACE(inPrepare ? "prepare" : "show");
        ScriptedInteraction ui;
        const std::size_t windowsBefore = Application->Components().size();
        ui.modalScripts.push_back([](TForm&) -> int { throw std::runtime_error("beim Zeigen"); });
        auto prepare = [inPrepare](TForm&) {
            if (inPrepare) throw std::runtime_error("beim Vorbereiten");
        };
        // In both cases the window is deleted and the pointer cleared before the exception leaves.
        EXPECT_THROW(ShowModalForOneUse(oneUseWindow, AfterModal::KeepIfOk, prepare), std::runtime_error);
        EXPECT_EQ(oneUseWindow, nullptr);
        EXPECT_EQ(Application->Components().size(), windowsBefore);
        // A failing prepare means the window was never shown.
        EXPECT_EQ(ui.modalForms.size(), inPrepare ? 0u : 1u);
        // In the prepare case the script was never used, so it is cleared.
        ui.modalScripts.clear();
    }
}

}  // namespace
