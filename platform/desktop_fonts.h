// The faces every text of the program is drawn with. The stored forms name
// the Windows desktop's faces ("MS Sans Serif", "Courier"); the program maps
// them onto free faces it carries inside itself, so that neither the host's
// fonts nor its font substitution decide whether a caption fits its control.
#pragma once

#include "ansistring.h"

#include <QFont>

// The carried face and size for a stored face name and a stored height
// (negative: character height in pixels). Needs the Qt application.
QFont DesktopFont(const AnsiString& name, int height, bool bold = false);

// The face Qt's own dialogs and boxes use: the desktop's 8 point face.
QFont DefaultDesktopFont();
