// The program entry: creates the six windows, the main window first, and
// runs until the main window closes.
#include "startup.h"
#include "ui.h"

#include <exception>

int main(int, char**) {
    try {
        Application->Initialize();
        CreateStartupWindows();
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
