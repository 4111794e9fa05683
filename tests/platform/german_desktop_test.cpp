// The program's desktop on a host whose language is not German (the test
// programs run with LANG=C.UTF-8): German boxes and menus, the faces the
// program carries, and help that reports when no viewer can show it.
#include "desktop_fonts.h"
#include "ui.h"

#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Runs check on the next message box that opens, then closes it with the
// button whose text is answer; an empty answer leaves that to check.
void OnNextBox(std::function<void(QMessageBox&)> check, const QString& answer, int attempts = 300) {
    QTimer::singleShot(10, [=] {
        QMessageBox* box = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* candidate = qobject_cast<QMessageBox*>(widget); candidate && candidate->isVisible()) box = candidate;
        if (!box) {
            if (attempts > 0) OnNextBox(check, answer, attempts - 1);
            return;
        }
        check(*box);
        if (answer.isEmpty()) return;  // check answered it
        for (QAbstractButton* button : box->buttons())
            if (button->text() == answer) {
                button->click();
                return;
            }
        ADD_FAILURE() << "no button " << answer.toStdString();
        box->reject();
    });
}

QStringList ButtonTexts(const QMessageBox& box) {
    QStringList texts;
    for (QAbstractButton* button : box.buttons()) texts << button->text();
    texts.sort();
    return texts;
}

// As on a German desktop, J and N answer a question, alone or with Alt.
TEST(GermanDesktop, BoxesShowGermanButtonsWhoseAccessKeysAnswer) {
    QtInteraction qt;
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int answer;
    } presses[] = {
        {Qt::Key_J, Qt::NoModifier, IDYES},
        {Qt::Key_N, Qt::NoModifier, IDNO},
        {Qt::Key_J, Qt::AltModifier, IDYES},
        {Qt::Key_N, Qt::AltModifier, IDNO},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(QKeySequence(press.key | press.modifiers).toString().toStdString());
        QStringList seen;
        OnNextBox(
            [&](QMessageBox& box) {
                seen = ButtonTexts(box);
                // Keys go to the window the user works in.
                QApplication::setActiveWindow(&box);
                QWidget* focused = box.focusWidget() ? box.focusWidget() : &box;
                QKeyEvent event(QEvent::KeyPress, press.key, press.modifiers,
                                QKeySequence(press.key).toString().toLower());
                QCoreApplication::sendEvent(focused, &event);
                // A key that does not answer leaves the box open: close it.
                QTimer::singleShot(2000, &box, [&box] {
                    ADD_FAILURE() << "the key did not answer";
                    box.reject();
                });
            },
            {});
        EXPECT_EQ(qt.MessageBox("Speicherung der Ergebnisse ?", "Ergebnisanzeige schließen",
                                MB_YESNOCANCEL | MB_ICONQUESTION),
                  press.answer);
        EXPECT_EQ(seen.join(", ").toStdString(), "&Ja, &Nein, Abbrechen");
    }

    QStringList seen;
    OnNextBox([&](QMessageBox& box) { seen = ButtonTexts(box); }, "OK");
    qt.ShowException("Datei ausgabe.aus kann nicht geöffnet werden");
    EXPECT_EQ(seen.join(", ").toStdString(), "OK");
}

TEST(GermanDesktop, EntryFieldContextMenuIsGerman) {
    QLineEdit field;
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text().remove(u'&').section(u'\t', 0, 0);
    EXPECT_TRUE(texts.contains("Rückgängig")) << texts.join(", ").toStdString();
    EXPECT_TRUE(texts.contains("Ausschneiden"));
    EXPECT_TRUE(texts.contains("Kopieren"));
    EXPECT_TRUE(texts.contains("Einfügen"));
}

// The stored faces map onto the carried ones, whatever the host has.
TEST(GermanDesktop, StoredFacesDrawWithTheCarriedFaces) {
    const struct {
        const char* stored;
        int height;
        bool bold;
        const char* family;
        int pixels;
    } cases[] = {
        {"MS Sans Serif", -11, false, "Liberation Sans", 10},
        {"MS Sans Serif", -13, false, "Liberation Sans", 12},
        {"MS Sans Serif", -19, true, "Liberation Sans", 17},
        {"Courier", -16, false, "Liberation Mono", 16},
        {"Arial", -11, false, "Liberation Sans", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored + std::to_string(c.height));
        const QFontInfo used(DesktopFont(c.stored, c.height, c.bold));
        EXPECT_EQ(used.family().toStdString(), c.family);
        EXPECT_EQ(used.pixelSize(), c.pixels);
        EXPECT_EQ(used.bold(), c.bold);
    }
    EXPECT_EQ(QFontInfo(QApplication::font()).family().toStdString(), "Liberation Sans");
}

// A stand-in for the desktop's opener, first on the search path.
class HelpViewerTest : public ::testing::Test {
protected:
    QTemporaryDir bin;
    QByteArray previousPath = qgetenv("PATH");
    QString helpFile;

    void SetUp() override {
        helpFile = bin.filePath("KAPLOHELP.hlp");
        QFile file(helpFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        qputenv("PATH", bin.path().toUtf8() + ":" + previousPath);
    }
    void TearDown() override { qputenv("PATH", previousPath); }
    void Opener(int exitStatus) {
        QFile script(bin.filePath("xdg-open"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexit " + QByteArray::number(exitStatus) + "\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
};

TEST_F(HelpViewerTest, ShownOnlyWhenTheOpenerFindsAViewer) {
    QtInteraction qt;
    Opener(0);
    EXPECT_TRUE(qt.HelpCommand(helpFile.toStdString(), HELP_CONTENTS, 0));
    Opener(3);  // xdg-open: no tool for this kind of file
    EXPECT_FALSE(qt.HelpCommand(helpFile.toStdString(), HELP_CONTENTS, 0));
    qputenv("PATH", bin.path().toUtf8());
    QFile::remove(bin.filePath("xdg-open"));  // no opener on this desktop at all
    EXPECT_FALSE(qt.HelpCommand(helpFile.toStdString(), HELP_CONTENTS, 0));
}

}  // namespace
