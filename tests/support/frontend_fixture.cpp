/*
 * Gives each front-end test a private temporary folder as its current directory and a freshly
 * built main window, and removes both afterwards. SetUp notes the application's components before
 * building the main window, so TearDown can tell which windows the test added, including the main
 * window itself, and delete only those. The file helpers convert UTF-8 to the Windows code page,
 * so tests write bytes as the front end reads them.
 */
#include "frontend_fixture.h"

#include "about_box.h"
#include "pump_chart.h"
#include "results_viewer.h"
#include "search_dialog.h"
#include "section_chart.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

void FrontEndTest::SetUp() {
    previousDir_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "kaplo-test-XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern then holds the created folder's path. If it
    // fails, the test body is skipped and workDir stays empty.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "no temporary folder";
    workDir = pattern;
    std::filesystem::current_path(workDir);

    // Taken before Form1 is built, so the main window counts as added and TearDown deletes it.
    windowsBefore_ = Application->Components();
    Form1 = new TForm1(Application);
}

void FrontEndTest::TearDown() {
    // Newest first, as the owner would; a window deleted during the test is
    // no longer among the application's components.
    std::vector<TComponent*> created;
    for (TComponent* component : Application->Components()) {
        if (std::find(windowsBefore_.begin(), windowsBefore_.end(), component) == windowsBefore_.end())
            created.push_back(component);
    }
    // Reverse order of the component list, so later windows go before those that may own or refer
    // to them.
    for (auto it = created.rbegin(); it != created.rend(); ++it) delete *it;
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
    AboutBox1 = nullptr;

    // The error_code overloads keep TearDown from throwing if the folder or the old directory has
    // gone. An empty workDir means SetUp failed before making a folder.
    std::error_code error;
    std::filesystem::current_path(previousDir_, error);
    if (!workDir.empty()) std::filesystem::remove_all(workDir, error);
}

void FrontEndTest::Type(TEdit* edit, const std::string& text) {
    for (char key : Utf8ToCp1252(text)) edit->TypeChar(key);
}

void FrontEndTest::WriteWorkingFile(const std::string& name, const std::string& text) const {
    std::ofstream file(workDir / name, std::ios::binary | std::ios::trunc);
    ASSERT_TRUE(file) << "cannot write " << name;
    const std::string bytes = Utf8ToCp1252(text);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string FrontEndTest::ReadWorkingFile(const std::string& name) const {
    std::ifstream file(workDir / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
