#include "ui.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The tests leave the user's home alone: Qt's file dialogs remember their
// last folders in the configuration home, and caches go to the cache home.
// Every test program, and every program it starts, keeps them in the build
// folder instead, however it is run.
void UseHomeFoldersOfTheBuild() {
    const struct {
        const char* variable;
        const char* folder;
    } homes[] = {{"XDG_CONFIG_HOME", "config"}, {"XDG_CACHE_HOME", "cache"}, {"XDG_DATA_HOME", "data"},
                 {"XDG_STATE_HOME", "state"}};
    for (const auto& home : homes) {
        const QString path = QStringLiteral(KAPLO_TEST_HOME "/") + QLatin1String(home.folder);
        QDir().mkpath(path);
        qputenv(home.variable, QFile::encodeName(path));
    }
}

}  // namespace

// Every front-end test program runs headless, on a host whose language is
// not German (the default of a fresh machine): whatever the program shows
// must be German and take the decimal comma all the same.
int main(int argc, char** argv) {
    UseHomeFoldersOfTheBuild();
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
