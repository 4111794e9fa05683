// The program entry: creates the six windows, the main window first, and
// runs until the main window closes.
#include "about_box.h"
#include "main_window.h"
#include "pump_chart.h"
#include "results_viewer.h"
#include "search_dialog.h"
#include "section_chart.h"

#include <exception>

int main(int, char**) {
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Application->CreateForm(Form3);
        Application->CreateForm(Form4);
        Application->CreateForm(Form5);
        Application->CreateForm(AboutBox1);
        Application->Run();
    } catch (const Exception& e) {
        Application->ShowException(&e);
    } catch (const std::exception& e) {
        // Not one of the class library's errors, but the user still learns
        // why the program ends.
        Application->ShowException(AnsiString(e.what()));
    }
    return 0;
}
