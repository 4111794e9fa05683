// Helpers shared by the solver tests: example files and small networks.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "network_state.h"

namespace tovikal::test {

inline std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

inline std::string ExampleText(const std::string& name) { return ReadBytes(std::string(TOVIKAL_EXAMPLES_DIR) + "/" + name); }

// A FIFO in a file's place would block the reading: anything but a
// regular file reads as empty.
inline std::string ReadIfRegular(const std::filesystem::path& path) {
    return std::filesystem::is_regular_file(path) ? ReadBytes(path.string()) : "";
}

// What one run of the built program left: its exit status, its console
// output and the two files it writes.
struct ProgramRun {
    int status = -1;
    std::string console;
    std::string report;
    std::string section;
};

// Runs the built solver in `folder`; `feed` gives it its standard input and
// stands before the command.
inline ProgramRun RunProgramIn(const std::filesystem::path& folder, const std::string& feed = "< /dev/null") {
    const std::string command =
        "cd '" + folder.string() + "' && " + feed + " '" TOVIKAL_EXECUTABLE "' > console.txt 2> errors.txt";
    const int raw = std::system(command.c_str());
    ProgramRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.console = ReadBytes((folder / "console.txt").string());
    run.report = ReadIfRegular(folder / "ausgabe.aus");
    run.section = ReadIfRegular(folder / "graphein.dat");
    return run;
}

// A test that runs the built program in a fresh folder of its own, removed
// with everything the run left there.
class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tovikal-run-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }

    // `network` as "eingabe.dat" through the program.
    ProgramRun RunOn(const std::string& network) {
        Write("eingabe.dat", network);
        return RunProgramIn(dir_);
    }

    std::filesystem::path dir_;
};

// The small network files that show one behaviour each.
inline std::string NetworkText(const std::string& name) { return ReadBytes(std::string(TOVIKAL_NETWORKS_DIR) + "/" + name); }

// A pump record from support points (flows l/s, heads m), rest zero.
inline PumpRecord MakePump(double start, double end, std::initializer_list<double> flows,
                           std::initializer_list<double> heads, double flow) {
    PumpRecord pump;
    pump.StartNode = start;
    pump.EndNode = end;
    int k = 0;
    for (double q : flows) pump.SupportFlow[static_cast<std::size_t>(k++)] = q;
    k = 0;
    for (double h : heads) pump.SupportHead[static_cast<std::size_t>(k++)] = h;
    pump.SupportCount = static_cast<double>(flows.size());
    pump.Flow = flow;
    return pump;
}

inline PipeRecord MakePipe(double start, double end, double length, double diameter, double roughness, double flow) {
    PipeRecord pipe;
    pipe.StartNode = start;
    pipe.EndNode = end;
    pipe.Length = length;
    pipe.Diameter = diameter;
    pipe.Roughness = roughness;
    pipe.Flow = flow;
    return pipe;
}

}  // namespace tovikal::test
