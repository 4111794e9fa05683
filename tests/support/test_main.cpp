#include "ui.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every front-end test program runs headless, with the decimal comma the
// program's users have.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Application->Initialize();
    ::testing::InitGoogleTest(&argc, argv);
    SetDecimalSeparator(',');
    const int result = RUN_ALL_TESTS();
    // Windows the tests left to the application go while Qt is still there.
    Application->DestroyComponents();
    Application->MainForm = nullptr;
    return result;
}
