/*
 * Tests how the form components dispatch their event handlers. ScriptedInteraction collects every
 * exception shown in ui.exceptions and answers modal windows from modalScripts. An exception
 * thrown from a click, action, menu item, key press or OnCreate handler is shown, and the program
 * goes on. OnKeyPress screens each typed character, whether it comes through TypeChar or a real Qt
 * key event: it may drop the character by setting it to '\0' or change it. Enter in an edit clicks
 * the Default button, whose ModalResult ends ShowModal.
 */
#include "scripted_interaction.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {

class DispatchTest : public ::testing::Test {
protected:
    // Declared before form, so it is built first and destroyed last, outliving the form and its
    // components.
    ScriptedInteraction ui;
    std::unique_ptr<TForm> form = std::make_unique<TForm>(Application);
};

TEST_F(DispatchTest, ExceptionInAHandlerReachesTheExceptionBoxAndTheProgramGoesOn) {
    // The components are created with the form as owner and never deleted here.
    auto* button = new TButton(form.get());
    auto* action = new TAction(form.get());
    auto* item = new TMenuItem(form.get());
    auto* edit = new TEdit(form.get());
    bool afterThrow = false;
    button->OnClick = [&](TObject*) {
        // StrToInt throws EConvertError here, so the line after it never runs.
        StrToInt("12a");
        afterThrow = true;
    };
    action->OnExecute = [](TObject*) { throw EFOpenError("ausgabe.aus"); };
    // Clicking the item runs the action's OnExecute, so its message appears a second time.
    item->SetAction(action, nullptr);
    // An exception from outside this framework is shown by its what() text.
    edit->OnKeyPress = [](TObject*, char&) { throw std::runtime_error("kaputt"); };

    button->Click();
    action->Execute();
    item->Click();
    edit->TypeChar('5');

    EXPECT_FALSE(afterThrow);
    EXPECT_EQ(ui.exceptions, (std::vector<AnsiString>{"'12a' ist kein gültiger Integerwert",
                                                      "Datei ausgabe.aus kann nicht geöffnet werden",
                                                      "Datei ausgabe.aus kann nicht geöffnet werden", "kaputt"}));
    EXPECT_EQ(edit->Text.Get(), "");  // the key of a failed handler is not taken
}

TEST_F(DispatchTest, OnCreateExceptionIsShownAndConstructionGoesOn) {
    // OnCreate throws during Loaded, inside the constructor. CreateForm must still finish and hand
    // back the window.
    struct Window : TForm {
        explicit Window(TComponent* owner) : TForm(owner) {
            OnCreate = [](TObject*) { throw EFOpenError("ausgabe.aus"); };
            Loaded();
        }
    };
    Window* window = nullptr;
    Application->CreateForm(window);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ui.exceptions, (std::vector<AnsiString>{"Datei ausgabe.aus kann nicht geöffnet werden"}));
    // CreateForm may make this window the MainForm; that pointer is cleared so it does not dangle
    // after the delete.
    if (Application->MainForm == window) Application->MainForm = nullptr;
    delete window;
}

TEST_F(DispatchTest, KeyPressScreensTypedCharacters) {
    auto* edit = new TEdit(form.get());
    edit->OnKeyPress = [](TObject*, char& key) {
        if (key == 'x') key = '\0';             // dropped
        else if (key == 'a') key = 'b';         // changed
        else if (key == '\r' || key == 27) key = '\0';
    };
    // 1, x, 2, a, 3, CR, ESC: x, CR and ESC are dropped and a becomes b, leaving "12b3".
    for (char key : std::string("1x2a3\r\x1b")) edit->TypeChar(key);
    EXPECT_EQ(edit->Text.Get(), "12b3");
    edit->TypeChar('\b');  // kept by the handler: deletes before the cursor
    EXPECT_EQ(edit->Text.Get(), "12b");

    edit->OnKeyPress = [](TObject*, char& key) {
        if (key == '\b') key = '\0';
    };
    edit->TypeChar('\b');
    EXPECT_EQ(edit->Text.Get(), "12b");
    edit->TypeChar('\xE4');  // typed in the code page, held as UTF-8
    EXPECT_EQ(edit->Text.Get(), "12bä");

    edit->Text = "---";  // text set by the program is not screened
    EXPECT_EQ(edit->Text.Get(), "---");
}

TEST_F(DispatchTest, RealKeyEventsGoThroughTheSameScreening) {
    auto* edit = new TEdit(form.get());
    std::string seen;
    edit->OnKeyPress = [&](TObject*, char& key) {
        seen += key;
        // Only digits pass; everything else, backspace included, is set to '\0'.
        if (key < '0' || key > '9') key = '\0';
    };
    form->Show();
    // For a TEdit the widget is taken to be a QLineEdit.
    auto* line = static_cast<QLineEdit*>(edit->Widget());
    auto press = [&](Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(line, &event);
    };
    press(Qt::Key_1, "1");
    press(Qt::Key_A, "a");
    press(Qt::Key_2, "2");
    press(Qt::Key_Backspace, "\b");  // dropped by the handler
    press(Qt::Key_Left, "");         // not screened: moves the cursor
    press(Qt::Key_Delete, "");       // not screened: deletes the "2"
    EXPECT_EQ(line->text(), "1");
    // Only the four keys with text reached the handler; the cursor and Delete keys were not
    // screened.
    EXPECT_EQ(seen, std::string("1a2\b"));
}

TEST_F(DispatchTest, EnterPressesTheDefaultButtonWhichEndsAModalWindow) {
    auto* edit = new TEdit(form.get());
    auto* ok = new TButton(form.get());
    ok->Default = true;
    ok->ModalResult = mrOk;
    int clicks = 0;
    ok->OnClick = [&](TObject*) { ++clicks; };
    // Runs while the form is shown modally. Enter in the edit clicks the Default button, which
    // sets the form's ModalResult, and the script returns that result.
    ui.modalScripts.push_back([edit](TForm& window) {
        edit->TypeChar('\r');
        return window.ModalResult.Get();
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(clicks, 1);
    // Ending the modal run also hides the form.
    EXPECT_FALSE(form->Visible);
}

}  // namespace
