// Everything the front end's windows use.
#pragma once

#include "actions.h"
#include "ansistring.h"
#include "application.h"
#include "codepage.h"
#include "components.h"
#include "dialogs.h"
#include "exceptions.h"
#include "files.h"
#include "forms.h"
#include "graphics.h"
#include "grids.h"
#include "interaction.h"
#include "modal_use.h"
#include "property.h"
#include "richedit.h"
