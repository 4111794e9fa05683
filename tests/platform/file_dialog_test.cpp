// The file dialogs as the user meets them: Qt's own dialog, answered here by
// typing a name into it and accepting, as a user would.
#include "ui.h"

#include <QApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QTreeView>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Waits for the file dialog to open, types the name into its file name
// field and presses its accept button, as a user would. Gives up after a few
// seconds, so a dialog that never opens cannot hang the test. A dialog that
// does not take the name, or a question box of Qt's own in its way, fails
// the test and is cancelled.
QFileDialog* OpenFileDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) return dialog;
    return nullptr;
}

void AnswerNextDialog(const QString& typed, QString* seenDirectory = nullptr, int attempts = 300) {
    QTimer::singleShot(10, [=] {
        QFileDialog* dialog = OpenFileDialog();
        if (!dialog) {
            if (attempts > 0) AnswerNextDialog(typed, seenDirectory, attempts - 1);
            return;
        }
        if (seenDirectory) *seenDirectory = dialog->directory().absolutePath();
        auto* nameField = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (!nameField) {
            ADD_FAILURE() << "no file name field";
            dialog->reject();
            return;
        }
        // Typed with the focus in the field: the file the dialog had
        // preselected no longer counts then.
        QApplication::setActiveWindow(dialog);
        nameField->setFocus();
        EXPECT_TRUE(nameField->hasFocus());
        nameField->setText(typed);
        // A question would open inside accept; it is answered No. The timer
        // goes with the dialog.
        QTimer::singleShot(500, dialog, [] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                    ADD_FAILURE() << "unexpected question: " << box->text().toStdString();
                    box->reject();
                }
        });
        static_cast<QDialog*>(dialog)->accept();  // the accept button
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog did not take the name " << typed.toStdString();
            dialog->reject();
        }
    });
}

// Waits for a message box, lets look see it, and answers it with the key
// as a user would; then runs after, if given (the answer to what follows).
void AnswerNextBox(const std::function<void(QMessageBox&)>& look, Qt::Key key,
                   const std::function<void()>& after = {}, int attempts = 300) {
    QTimer::singleShot(10, [=] {
        QMessageBox* box = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* candidate = qobject_cast<QMessageBox*>(widget); candidate && candidate->isVisible()) box = candidate;
        if (!box) {
            if (attempts > 0) AnswerNextBox(look, key, after, attempts - 1);
            return;
        }
        look(*box);
        const QString typed = key == Qt::Key_Return ? QString(u'\r') : QString(QChar(key).toLower());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &press);
        // A key that does not answer fails the test; "Ja" then ends the box
        // and the dialog, which would otherwise wait for an answer.
        QTimer::singleShot(2000, box, [box] {
            ADD_FAILURE() << "the key did not answer the question";
            if (QAbstractButton* yes = box->button(QMessageBox::Yes)) yes->click();
            else box->reject();
        });
        if (after) after();
    });
}

// Runs look on the open file dialog until it returns true, then cancels the
// dialog; after a few seconds the dialog is cancelled all the same.
void LookAtNextDialog(const std::function<bool(QFileDialog&)>& look, int attempts = 300) {
    QTimer::singleShot(10, [=] {
        QFileDialog* dialog = OpenFileDialog();
        if (dialog && (look(*dialog) || attempts == 0)) dialog->reject();
        else if (attempts > 0) LookAtNextDialog(look, attempts - 1);
    });
}

class FileDialogTest : public ::testing::Test {
protected:
    QTemporaryDir workDir;   // the program's working folder
    QTemporaryDir otherDir;  // where the user picks files
    QTemporaryDir settingsDir;  // Qt's dialog remembers its columns and view there
    QString previousDir = QDir::currentPath();
    QtInteraction qt;        // the real dialogs, whatever a test installed
    Interaction* previous = &Application->UI();

    void SetUp() override {
        ASSERT_TRUE(QDir::setCurrent(workDir.path()));
        // Each test meets the dialog as a user who never opened one.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        Application->SetInteraction(&qt);
    }
    void TearDown() override {
        Application->SetInteraction(previous);
        QDir::setCurrent(previousDir);
    }
    static void Touch(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
};

TEST_F(FileDialogTest, OpenDialogTakesANameThatDoesNotExistAndKeepsTheWorkingFolder) {
    TOpenDialog dialog(nullptr);
    dialog.Title = "Datei öffnen";
    dialog.DefaultExt = "aus";
    dialog.Filter = "Ausgabedateien|*.aus|Eingabedateien|*.ein";
    dialog.InitialDir = otherDir.path().toStdString();
    QString shownDirectory;

    // Without an extension the default one is added; with one it stays.
    for (const auto& [typed, expected] : {std::pair{"neu", "neu.aus"}, std::pair{"neu.dat", "neu.dat"}}) {
        AnswerNextDialog(typed, &shownDirectory);
        ASSERT_TRUE(dialog.Execute()) << typed;
        EXPECT_EQ(dialog.FileName, otherDir.filePath(expected).toStdString());
        EXPECT_EQ(shownDirectory.toStdString(), QDir(otherDir.path()).absolutePath().toStdString());
        EXPECT_EQ(QDir::currentPath().toStdString(), QDir(workDir.path()).absolutePath().toStdString());
    }

    // An existing file without extension is taken as it is.
    Touch(otherDir.filePath("README"));
    AnswerNextDialog("README");
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, otherDir.filePath("README").toStdString());
}

// An existing name brings the German question, with "Nein" the default:
// Enter goes back to the dialog, where another name is taken; J replaces.
TEST_F(FileDialogTest, SaveDialogAsksBeforeReplacingAndAddsTheExtension) {
    TSaveDialog dialog(nullptr);
    dialog.Title = "Speichern unter";
    dialog.DefaultExt = "aus";
    dialog.Filter = "Ausgabedateien|*.aus";
    dialog.InitialDir = otherDir.path().toStdString();
    Touch(otherDir.filePath("alt.aus"));
    QStringList asked;
    const auto look = [&](QMessageBox& box) {
        asked << box.windowTitle() + u'|' + box.text() + u'|' + box.defaultButton()->text();
    };
    QString reopenedDirectory;

    AnswerNextDialog("alt.aus");
    AnswerNextBox(look, Qt::Key_Return, [&] { AnswerNextDialog("bericht", &reopenedDirectory); });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, otherDir.filePath("bericht.aus").toStdString());
    EXPECT_EQ(reopenedDirectory.toStdString(), QDir(otherDir.path()).absolutePath().toStdString());

    AnswerNextDialog("alt");
    AnswerNextBox(look, Qt::Key_J);
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, otherDir.filePath("alt.aus").toStdString());

    const std::string question =
        "Speichern unter|Die Datei \"alt.aus\" ist bereits vorhanden.\nSoll sie ersetzt werden?|&Nein";
    EXPECT_EQ(asked.join(" / ").toStdString(), question + " / " + question);
    EXPECT_EQ(QDir::currentPath().toStdString(), QDir(workDir.path()).absolutePath().toStdString());
}

// A name is shown as it is typed: "<a>" is no markup to the question, nor
// "<b>" to the exception box, which would hide it or set the rest in bold.
TEST_F(FileDialogTest, QuestionsAndErrorsShowNamesAsWritten) {
    TSaveDialog dialog(nullptr);
    dialog.InitialDir = otherDir.path().toStdString();
    Touch(otherDir.filePath("Variante <a>.aus"));
    QStringList shown;
    const auto look = [&](QMessageBox& box) {
        auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
        shown << label->text();
    };

    AnswerNextDialog("Variante <a>.aus");
    AnswerNextBox(look, Qt::Key_J);
    ASSERT_TRUE(dialog.Execute());
    AnswerNextBox(look, Qt::Key_Return);
    const EFCreateError error("Variante <b>.ein & mehr");
    Application->ShowException(&error);

    EXPECT_EQ(shown.join(" / ").toStdString(),
              "Die Datei \"Variante <a>.aus\" ist bereits vorhanden.\nSoll sie ersetzt werden? / "
              "Datei Variante <b>.ein & mehr kann nicht erstellt werden");
}

// On a host whose language is not German, the dialog reads as on a German
// desktop: its words, a mnemonic underlined rather than an "&" shown, the
// sizes and dates of the file list, and columns wide enough for them.
TEST_F(FileDialogTest, SpeaksGermanAndListsFilesAsAGermanDesktopDoes) {
    // A single byte is "1 Byte", as German has it.
    for (const auto& [name, size] : {std::pair{"netz.ein", 2673}, std::pair{"eins.ein", 1}}) {
        QFile file(otherDir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
        ASSERT_TRUE(file.flush());  // so that closing leaves the time alone
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 17), QTime(12, 29)), QFileDevice::FileModificationTime));
    }
    QStringList labels;
    QStringList buttons;
    QStringList listed;
    QStringList narrowColumns;
    LookAtNextDialog([&](QFileDialog& dialog) {
        dialog.setViewMode(QFileDialog::Detail);
        labels.clear();
        buttons.clear();
        listed.clear();
        narrowColumns.clear();
        // A label shows its "&" as it is unless it names a field to jump to.
        for (QLabel* label : dialog.findChildren<QLabel*>())
            labels << (label->buddy() ? label->text().remove(u'&') : label->text());
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) buttons << button->text().remove(u'&');
        auto* details = dialog.findChild<QTreeView*>("treeView");
        if (!details) return true;
        const QModelIndex folder = details->rootIndex();
        if (details->model()->rowCount(folder) < 2) return false;  // the folder is still being read
        for (int row = 0; row < details->model()->rowCount(folder); ++row) {
            QStringList texts;
            for (int column : {0, 1, 3})  // name, size, date
                texts << details->model()->index(row, column, folder).data().toString();
            listed << texts.join(" | ");
        }
        listed.sort();
        const QAbstractItemView* view = details;  // the widths its rows ask for
        int used = 0;
        for (int column = 0; column < 4; ++column) {
            used += details->header()->sectionSize(column);
            if (details->header()->sectionSize(column) < view->sizeHintForColumn(column))
                narrowColumns << QString::number(column);
        }
        if (used > details->viewport()->width()) narrowColumns << QStringLiteral("all together");
        return narrowColumns.isEmpty();  // the columns may still be widening
    });
    TOpenDialog dialog(nullptr);
    dialog.Filter = "Eingabedateien|*.ein";
    dialog.InitialDir = otherDir.path().toStdString();
    EXPECT_FALSE(dialog.Execute());

    for (const char* label : {"Suchen in:", "Dateiname:", "Dateityp:"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(label))) << label << " in " << labels.join(", ").toStdString();
    for (const char* button : {"Öffnen", "Abbrechen"})
        EXPECT_TRUE(buttons.contains(QString::fromUtf8(button))) << button << " in " << buttons.join(", ").toStdString();
    EXPECT_EQ(listed.join("; ").toStdString(),
              "eins.ein | 1 Byte | 17.12.26 12:29; netz.ein | 2,61 KiB | 17.12.26 12:29");
    EXPECT_TRUE(narrowColumns.isEmpty()) << "cut off: " << narrowColumns.join(", ").toStdString();
}

}  // namespace
