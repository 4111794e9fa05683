// Helpers shared by the solver tests: example files and small networks.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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

// Runs the built solver in `folder` as RunProgramIn does, with no file
// allowed to grow beyond `bytes`: a write past it fails as on a full disk.
// The console (standard output and error) is a pipe, which no such limit
// cuts, as a terminal would be. The limit's signal is left as it comes, so
// that the program has to deal with it itself.
inline ProgramRun RunProgramWithFileSizeLimit(const std::filesystem::path& folder, std::size_t bytes) {
    ProgramRun run;
    int console[2];
    if (pipe(console) != 0) return run;
    const pid_t child = fork();
    if (child == 0) {
        const rlimit limit{bytes, bytes};
        const bool ready = chdir(folder.c_str()) == 0 && dup2(open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO) >= 0 &&
                           dup2(console[1], STDOUT_FILENO) >= 0 && dup2(console[1], STDERR_FILENO) >= 0 &&
                           setrlimit(RLIMIT_FSIZE, &limit) == 0;
        if (ready) {
            close(console[0]);
            close(console[1]);
            execl(TOVIKAL_EXECUTABLE, "tovikal", nullptr);
        }
        _exit(127);
    }
    close(console[1]);
    char buffer[4096];
    for (ssize_t got; (got = read(console[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0) run.console.append(buffer, static_cast<std::size_t>(got));
        else if (errno != EINTR) break;
    }
    close(console[0]);
    int raw = 0;
    if (child < 0 || waitpid(child, &raw, 0) != child) return run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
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
