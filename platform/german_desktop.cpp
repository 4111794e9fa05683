#include "german_desktop.h"

#include "desktop_fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <clocale>

QLocale GermanLocale() { return QLocale(QLocale::German, QLocale::Germany); }

void SetUpGermanDesktop() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    static bool done = false;
    if (!app || done) return;
    done = true;

    const QLocale german = GermanLocale();
    QLocale::setDefault(german);
    // Lives as long as the program.
    auto* translator = new QTranslator(app);
    if (translator->load(german, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;

    // One style on every desktop: the room a caption has inside a button or
    // a grid cell does not change with the host's theme.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(DefaultDesktopFont());
    // Qt takes the host's locale for the C library; the files the program
    // writes and reads keep the decimal point whatever that is.
    std::setlocale(LC_NUMERIC, "C");
}
