/*
 * Creates the main window first, then the other five windows, each through the application into
 * its global pointer.
 */
#include "startup.h"

#include "about_box.h"
#include "main_window.h"
#include "pump_chart.h"
#include "results_viewer.h"
#include "search_dialog.h"
#include "section_chart.h"

void CreateStartupWindows() {
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    Application->CreateForm(Form4);
    Application->CreateForm(Form5);
    Application->CreateForm(AboutBox1);
}
