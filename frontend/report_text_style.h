// The look of a report on screen, the same in the main window's text view
// and in the results viewer: light yellow fixed-pitch text on dark cyan.
#pragma once

#include "ui.h"

void ApplyReportTextStyle(TRichEdit* view);
