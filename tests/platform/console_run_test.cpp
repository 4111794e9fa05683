/*
 * RunProgramInConsole runs a program in a console window, and these tests drive it as a user
 * would. Each test writes a small shell script into a fresh temporary folder; the script prints
 * text, may read a key, and exits with a status. A 20 ms QTimer looks for the visible window named
 * ConsoleWindowName and copies its text into shown. Once that text asks for a key, it presses a
 * key or closes the window. The checks cover the returned status, that the window is
 * application-modal, that a pressed key reaches the program's standard input, that a failed
 * program's window waits, and that the window is gone afterwards.
 */
#include "console_run.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

class ConsoleRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the XXXXXX in place, so it needs the writable buffer of the string,
        // which it gets from data().
        std::string pattern = (std::filesystem::temp_directory_path() / "kaplo-console-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code error;
        // The error_code overload keeps a failing removal from throwing out of TearDown.
        std::filesystem::remove_all(folder, error);
    }

    std::string Program(const std::string& script) {
        const auto path = folder / "programm";
        // The temporary ofstream is flushed and closed at the end of this statement, before the
        // permissions are set and the script is run.
        std::ofstream(path) << "#!/bin/sh\n" << script;
        // owner_all gives the owner read, write and execute and no one else any access; the
        // execute bit is what lets the script be started.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path.string();
    }

    std::string Read(const std::string& name) {
        std::ifstream file(folder / name, std::ios::binary);
        // Reads the whole file as bytes; a file that was never written reads as an empty string.
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    static QWidget* ConsoleWindow() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == ConsoleWindowName && widget->isVisible()) return widget;
        return nullptr;
    }

    // The user watches the console window: once it asks for a key (or after
    // 20 s), act answers on the window; shown keeps its text at that moment.
    void AnswerWhenAsked(std::function<void(QWidget*)> act) {
        const auto started = std::chrono::steady_clock::now();
        // The timer object lives in the fixture, so each new answer drops the slot of the previous
        // one. Otherwise, across the loop of a test, an old act would fire too.
        QObject::disconnect(&watcher, &QTimer::timeout, nullptr, nullptr);  // the previous answer
        QObject::connect(&watcher, &QTimer::timeout, [this, started, act] {
            QWidget* window = ConsoleWindow();
            if (!window) return;
            // Assumes the console window holds a QPlainTextEdit; this text is what the tests read
            // back.
            shown = window->findChild<QPlainTextEdit*>()->toPlainText();
            const bool timedOut = std::chrono::steady_clock::now() - started > std::chrono::seconds(20);
            // Until the prompt appears, each tick only refreshes shown. The 20 s limit makes sure
            // a run that never asks still gets an answer and cannot hang.
            if (!shown.contains("Taste") && !timedOut) return;
            watcher.stop();
            act(window);
        });
        // The timer only fires while an event loop runs, i.e. inside RunProgramInConsole.
        watcher.start(20);
    }

    static void Press(QWidget* window, Qt::Key key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        // sendEvent delivers at once and to the window itself, not to whichever child has focus.
        QCoreApplication::sendEvent(window, &press);
    }

    std::filesystem::path folder;
    QTimer watcher;
    QString shown;
};

TEST_F(ConsoleRunTest, AProgramWaitingForAKeyGetsTheKeyPressedInTheConsoleWindow) {
    // dd reads exactly one byte from standard input into taste.txt. The path is relative, so the
    // file lands in the working folder given to ProgramRun.
    const std::string program = Program(
        "printf 'Druecken Sie eine beliebige Taste um fortzufahren.\\n'\n"
        "dd bs=1 count=1 of=taste.txt 2>/dev/null\n"
        "exit 3\n");
    bool modal = false;
    AnswerWhenAsked([&modal](QWidget* window) {
        // Read while the window is still open and waiting, since it is gone once the program ends.
        modal = window->windowModality() == Qt::ApplicationModal;
        Press(window, Qt::Key_X, "x");
    });

    EXPECT_EQ(RunProgramInConsole(ProgramRun{program, folder.string()}), 3);
    EXPECT_TRUE(shown.contains("Druecken Sie eine beliebige Taste")) << shown.toStdString();
    EXPECT_TRUE(modal) << "the console window blocks the other windows";
    EXPECT_EQ(Read("taste.txt"), "x") << "the key reaches the program, which runs in the working folder";
    EXPECT_EQ(ConsoleWindow(), nullptr) << "the window closes when the program ends";
}

// A program that fails without waiting leaves its window open on its
// output and a line asking for a key; a key or closing the window ends it.
TEST_F(ConsoleRunTest, AFailedProgramKeepsItsWindowOpenUntilAKeyOrClose) {
    // The same failing program is run twice: once answered by a key, once by closing the window.
    for (const bool byClosing : {false, true}) {
        SCOPED_TRACE(byClosing ? "closed" : "key");
        // The output has no line end and the program does not wait. "Taste" first appears in the
        // prompt the window adds after the exit, so the answer comes only then.
        const std::string program = Program("printf '***Zuviele Knoten***'\nexit 2\n");
        AnswerWhenAsked([byClosing](QWidget* window) {
            if (byClosing) window->close();
            else Press(window, Qt::Key_Space, " ");
        });

        EXPECT_EQ(RunProgramInConsole(ProgramRun{program, folder.string()}), 2);
        // The program's own output comes first, ahead of the lines the window adds.
        EXPECT_TRUE(shown.startsWith("***Zuviele Knoten***")) << shown.toStdString();
        EXPECT_TRUE(shown.contains("Das Programm wurde mit dem Status 2 beendet.\n*** Bitte eine beliebige Taste drücken."))
            << shown.toStdString();
        EXPECT_EQ(ConsoleWindow(), nullptr);
    }
}

TEST_F(ConsoleRunTest, AProgramThatEndsByItselfClosesItsWindow) {
    // No answer is set up, so the run returns only if the window closes on its own after a clean
    // exit.
    const std::string program = Program("printf '\\n\\n'\nexit 0\n");
    EXPECT_EQ(RunProgramInConsole(ProgramRun{program, folder.string()}), 0);
    EXPECT_EQ(ConsoleWindow(), nullptr);
}

TEST_F(ConsoleRunTest, AProgramThatCannotBeStartedGivesMinusOne) {
    // The program file does not exist, so the run cannot start and gives -1.
    EXPECT_EQ(RunProgramInConsole(ProgramRun{(folder / "fehlt").string(), folder.string()}), -1);
    EXPECT_EQ(ConsoleWindow(), nullptr);
}

}  // namespace
