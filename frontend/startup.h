// The start-up of the front end: the six windows in their fixed order.
#pragma once

// Creates the main window, the search dialog, the longitudinal section, the
// pump characteristic, the results viewer and the about box into their
// global pointers. None is shown yet. A window whose creation handler fails
// (the results viewer without "ausgabe.aus") shows the error and the
// start-up goes on.
void CreateStartupWindows();
