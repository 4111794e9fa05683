// The pictures of the main window's image list.
#pragma once

#include "actions.h"

// Fills the image list with the twelve 16 by 16 icons of the main window's
// actions, in image-index order: new, open, save, exit, cut, copy, paste,
// help, new project, calculation, longitudinal section, open project. The
// desktop's icon theme supplies them where it has them; otherwise the
// style's standard icons or simple drawings of our own stand in, so the
// tool bar never shows empty buttons.
void AddToolIcons(TImageList* images);
