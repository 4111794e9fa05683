// The search dialog and the way the pages use it.
#include "page_test_support.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <memory>

namespace {

using SearchDialogTest = FrontEndTest;

// A new dialog has its caption, an empty prompt and field, and OK alone as default button, which
// is why Return acts as OK.
TEST_F(SearchDialogTest, OpensEmptyWithOkAsTheDefaultButton) {
    auto dialog = std::make_unique<TForm2>(Application);
    EXPECT_EQ(dialog->Caption.str(), "Suche");
    EXPECT_EQ(dialog->Label1->Caption.str(), "");
    EXPECT_EQ(dialog->Edit1->Text.str(), "");
    EXPECT_EQ(dialog->OK2->Caption.str(), "OK");
    EXPECT_TRUE(dialog->OK2->Default.Get());
    EXPECT_EQ(dialog->Abbrechen2->Caption.str(), "Abbrechen");
    EXPECT_FALSE(dialog->Abbrechen2->Default.Get());
}

// The prompt chooses the receiving field by exact comparison; the text goes across as typed,
// signs, letters, comma and trailing space included, and an empty text empties the field.
TEST_F(SearchDialogTest, OkHandsTheTextUnchangedToTheFieldOfTheAskingPage) {
    struct Case {
        const char* prompt;
        TEdit* receiver;  // nullptr: no field
    };
    const Case cases[] = {
        {"StrangNr.:", Form1->Edit2},
        {"PumpenNr.:", Form1->Edit9},
        {"KnotenNr.:", Form1->Knotnum},
        {"Strangnr.:", nullptr},  // the comparison is exact
    };
    const std::vector<TEdit*> numberFields = {Form1->Edit2, Form1->Edit9, Form1->Knotnum};
    for (const Case& c : cases) {
        for (const char* typed : {"a -1,5 ", ""}) {
            SCOPED_TRACE(std::string(c.prompt) + " '" + typed + "'");
            // The three number fields are reset before each case, so only the receiver's change
            // can show.
            SetFieldTexts(numberFields, {"1", "2", "3"});
            auto dialog = std::make_unique<TForm2>(Application);
            dialog->Label1->Caption = c.prompt;
            // Typed character by character, as from a keyboard, not set through Text.
            for (const char* p = typed; *p; ++p) dialog->Edit1->TypeChar(*p);

            dialog->OK2->Click();

            EXPECT_EQ(dialog->ModalResult.Get(), mrOk);
            std::vector<std::string> expected = {"1", "2", "3"};
            for (std::size_t i = 0; i < numberFields.size(); ++i)
                if (numberFields[i] == c.receiver) expected[i] = typed;
            EXPECT_EQ(FieldTexts(numberFields), expected);
        }
    }
}

// Keys arrive by the field's typing helper and as the key events a real
// keyboard sends to the focused field; both must act alike.
TEST_F(SearchDialogTest, EnterActsAsOkAndEscapeLeavesTheDialogOpen) {
    // Escape neither ends the dialog nor enters a character; Return ends it with mrOk and hands
    // "4" over, whether the keys come from the typing helper or as key events.
    for (const bool realKeys : {false, true}) {
        SCOPED_TRACE(realKeys ? "key events" : "typing helper");
        Form1->Knotnum->Text = "";
        auto dialog = std::make_unique<TForm2>(Application);
        dialog->Label1->Caption = "KnotenNr.:";
        dialog->Show();
        auto press = [&](Qt::Key key, char typed) {
            if (!realKeys) return dialog->Edit1->TypeChar(typed);
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(typed)));
            QCoreApplication::sendEvent(dialog->Edit1->Widget(), &event);
        };
        press(Qt::Key_4, '4');
        press(Qt::Key_Escape, 27);
        EXPECT_EQ(dialog->ModalResult.Get(), mrNone);
        EXPECT_EQ(dialog->Edit1->Text.str(), "4");
        press(Qt::Key_Return, '\r');
        EXPECT_EQ(dialog->ModalResult.Get(), mrOk);
        EXPECT_EQ(Form1->Knotnum->Text.str().substr(0, 1), "4");
    }
}

// Cancel ends the dialog and leaves the page's field at "1" though the dialog holds "5".
TEST_F(SearchDialogTest, AbbrechenEndsWithCancelAndWritesNothing) {
    SetFieldTexts({Form1->Edit2}, {"1"});
    auto dialog = std::make_unique<TForm2>(Application);
    dialog->Label1->Caption = "StrangNr.:";
    dialog->Edit1->Text = "5";
    dialog->Abbrechen2->Click();
    EXPECT_EQ(dialog->ModalResult.Get(), mrCancel);
    EXPECT_EQ(Form1->Edit2->Text.str(), "1");
}

// Every search opens a dialog of its own; one closed with OK stays with the
// application, one closed otherwise is gone at once.
TEST_F(SearchDialogTest, EachSearchOpensANewDialogKeptOnlyAfterOk) {
    struct Search {
        TButton* button;
        const char* prompt;
    };
    const Search searches[] = {
        {Form1->Suche1, "StrangNr.:"},
        {Form1->Suche2, "PumpenNr.:"},
        {Form1->Suche3, "KnotenNr.:"},
    };
    // Each button is pressed three times against scripted answers: key 12 found nowhere (one OK
    // box), cancel, close; three distinct dialogs appear, only the first stays owned by
    // Application with its prompt and text, and every queued answer is used.
    for (const Search& s : searches) {
        SCOPED_TRACE(s.prompt);
        ui.modalForms.clear();
        ui.messageBoxAnswers = {IDOK};  // nothing is stored, so the key is not found
        AnswerSearch(ui, "12");
        CancelSearch(ui);
        CloseSearchBox(ui);
        s.button->Click();
        s.button->Click();
        s.button->Click();

        ASSERT_EQ(ui.modalForms.size(), 3u);
        EXPECT_EQ(std::string(ui.modalCaptions.back()), "Suche");
        EXPECT_NE(ui.modalForms[0], ui.modalForms[1]);
        auto* kept = dynamic_cast<TForm2*>(ui.modalForms[0]);
        ASSERT_TRUE(OwnedByApplication(kept));
        EXPECT_EQ(kept->Label1->Caption.str(), s.prompt);
        EXPECT_EQ(kept->Edit1->Text.str(), "12");
        EXPECT_FALSE(OwnedByApplication(ui.modalForms[1]));
        EXPECT_FALSE(OwnedByApplication(ui.modalForms[2]));
        EXPECT_TRUE(ui.messageBoxAnswers.empty());
    }
}

}  // namespace
