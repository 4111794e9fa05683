#include "ui.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every front-end test program runs headless, on a host whose language is
// not German (the default of a fresh machine): whatever the program shows
// must be German and take the decimal comma all the same.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LANG", "C.UTF-8");
    qunsetenv("LC_ALL");
    qunsetenv("LC_NUMERIC");
    qunsetenv("LC_MESSAGES");
    qunsetenv("LANGUAGE");
    QApplication app(argc, argv);
    Application->Initialize();
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Windows the tests left to the application go while Qt is still there.
    Application->DestroyComponents();
    Application->MainForm = nullptr;
    return result;
}
