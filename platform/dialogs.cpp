#include "dialogs.h"

#include "application.h"

bool TOpenDialog::Execute() { return Application->UI().ExecuteFileDialog(*this); }
