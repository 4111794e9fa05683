// The program speaks German and looks the same on every Linux desktop: Qt's
// own texts (dialogs, context menus) in German, the desktop's faces carried
// by the program, one widget style, numbers of the C library read and
// written with the point.
#pragma once

#include <QLocale>

// German as spoken in Germany: the program's numbers, dates and sizes.
QLocale GermanLocale();

// Sets up the running Qt application once; later calls do nothing. A
// missing German translation of Qt's own texts leaves them English, and
// start-up goes on (the message boxes set their German buttons themselves).
void SetUpGermanDesktop();
