// Runs the built solver as a process in a fresh folder and checks its
// console output, exit status and files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "network_reader.h"
#include "solver_test_support.h"
#include "text_output.h"

namespace tovikal {
namespace {

namespace fs = std::filesystem;

const std::string OldFile = "alt\r\n";

struct RunResult {
    int status = -1;
    std::string console;
    std::string report;
    std::string section;
};

class SolverProgram : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tovikal-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // Files of an earlier run, to see what a stop leaves alone.
        Write("ausgabe.aus", OldFile);
        Write("graphein.dat", OldFile);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }

    // feed: what gives the solver its standard input, put before the command
    RunResult Run(const std::string& feed = "< /dev/null") {
        const std::string command =
            "cd '" + dir_.string() + "' && " + feed + " '" TOVIKAL_EXECUTABLE "' > console.txt 2> errors.txt";
        RunResult result;
        const int raw = std::system(command.c_str());
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.console = test::ReadBytes((dir_ / "console.txt").string());
        result.report = test::ReadBytes((dir_ / "ausgabe.aus").string());
        result.section = test::ReadBytes((dir_ / "graphein.dat").string());
        return result;
    }

    RunResult RunOn(const std::string& network) {
        Write("eingabe.dat", network);
        return Run();
    }

    fs::path dir_;
};

// A chain of nodes 0-1-2-..., node 0 at 100 mNN, 1 l/s drawn at the last.
std::string Chain(int nodes) {
    std::string text = "1\t" + std::to_string(nodes - 1) + "\t" + std::to_string(nodes) + "\t0\t1\r\n";
    for (int i = 0; i + 1 < nodes; ++i)
        text += std::to_string(i + 1) + "\t" + std::to_string(i) + "\t" + std::to_string(i + 1) + "\t100\t100\t0.1\t\r\n";
    for (int i = 0; i < nodes; ++i)
        text += std::to_string(i) + (i == 0 ? "\t100" : "\t---") + "\t---\t" + (i + 1 == nodes ? "1" : "---") + "\t---\t\r\n";
    return text;
}

std::string EchoOf(const std::string& network) {
    NetworkState state;
    WordReader words(network);
    ReadHeader(state, words);
    AllocateNetworkArrays(state);
    ReadRecords(state, words);
    return ToCrLf(FormatInputEcho(state));
}

TEST_F(SolverProgram, NothingToComputeLeavesTheFilesAlone) {
    for (const char* network : {"", "0\t2\t4\t1\t1\r\n", "2\t2\t4\t1\t1\r\n"}) {
        const RunResult run = RunOn(network);
        EXPECT_EQ(run.status, 0) << network;
        EXPECT_EQ(run.console, "\n\n");
        EXPECT_EQ(run.report, OldFile);
        EXPECT_EQ(run.section, OldFile);
    }
    fs::remove(dir_ / "eingabe.dat");
    const RunResult missing = Run();
    EXPECT_EQ(missing.status, 0);
    EXPECT_EQ(missing.console, "\n\n");
    EXPECT_EQ(missing.report, OldFile);
}

TEST_F(SolverProgram, ExampleNetwork) {
    const std::string network = test::ExampleText("netz-beispiel.ein");
    const RunResult run = RunOn(network);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.console, "\n\n");
    EXPECT_EQ(run.report.substr(0, EchoOf(network).size()), EchoOf(network));
    EXPECT_EQ(run.report.substr(EchoOf(network).size()),
              "\r\n\r\n"
              "\r\n-------------------------------------------------------------------"
              "\r\nAusgabedaten:"
              "\r\n-------------------------------------------------------------------"
              "\r\n\r\n"
              "\r\n|Knotennr.|Druckhoehe |Einspeisung|"
              "\r\n|  [-]    |    [mNN]  |    [l/s]  |"
              "\r\n|   0     |    120.000|      10.00| "
              "\r\n|   1     |    119.757|       0.00| "
              "\r\n|   2     |    164.757|       0.00| "
              "\r\n|   3     |    163.839|     -10.00| "
              "\r\n\r\n"
              "\r\n|Strangnr.|Durchfluss |Geschwindigk.|Gefaelle | delta h |"
              "\r\n|   [-]   |   [l/s]   |    [m/s]    |   [%]   |   [m]   |"
              "\r\n|   0-1   |      10.00|         0.57|     0.24|     0.24|"
              "\r\n|   2-3   |      10.00|         1.27|     1.84|     0.92|"
              "\r\n\r\n"
              "\r\n|Pumpennr.|Durchfluss |   delta h |"
              "\r\n|   [-]   |   [l/s]   |    [-]    |"
              "\r\n|   1-2   |      10.00|     -45.00|"
              "\r\n\r\n");
    EXPECT_EQ(run.section, "4\r\n \r\n    120.000\r\n    119.757\r\n    164.757\r\n    163.839");

    // The same network with LF line ends gives the same files.
    std::string lf;
    for (char c : network)
        if (c != '\r') lf += c;
    const RunResult lfRun = RunOn(lf);
    EXPECT_EQ(lfRun.report, run.report);
    EXPECT_EQ(lfRun.section, run.section);
}

TEST_F(SolverProgram, LargeExampleRunsWithoutWarnings) {
    const RunResult run = RunOn(test::ExampleText("netz-gross.ein"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.console, "\n\n");
    EXPECT_NE(run.report.find("\r\nAusgabedaten:"), std::string::npos);
    EXPECT_EQ(run.report.find("Betriebspunkt"), std::string::npos);
    EXPECT_EQ(run.section.substr(0, 5), "44\r\n ");
}

TEST_F(SolverProgram, NodeOrderStopIsTheWholeReport) {
    const RunResult run = RunOn("1\t1\t4\t0\t1\r\n\r\n1\t3\t3\t100\t100\t0.1\t\r\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.console, "");
    EXPECT_EQ(run.report, "Knotenanfangsnr. mu\xDF kleiner Knotenendnr sein!Abbruch in der 1-ten Zeile der Rohrkennwerteeingabe");
    EXPECT_EQ(run.section, OldFile);
}

TEST_F(SolverProgram, TooManyNodesStopsAfterTheEcho) {
    for (int nodes : {MaxNodes + 1, 300}) {
        const std::string network = Chain(nodes);
        const RunResult run = RunOn(network);
        EXPECT_EQ(run.status, 1) << nodes;
        EXPECT_EQ(run.console, "***Zuviele Knoten***");
        EXPECT_EQ(run.report, EchoOf(network));
        EXPECT_EQ(run.section, OldFile);
    }
    EXPECT_EQ(RunOn(Chain(MaxNodes)).status, 0);
}

TEST_F(SolverProgram, MatrixErrorWaitsForOneKeyWithoutHanging) {
    // node 2 is touched by no element
    const std::string network = "1 1 3 0 1  1 0 1 100 100 0.1  0 100 --- --- ---  1 --- --- 1 ---  2 --- --- --- ---";
    for (const char* feed : {"< /dev/null", "printf x |"}) {
        Write("eingabe.dat", network);
        const RunResult run = Run(feed);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.console,
                  "\n***Matrix nicht positiv definit\n***Abbruch in Zeile 2\n"
                  "***Druecken Sie eine beliebige Taste um fortzufahren.\n");
        EXPECT_EQ(run.report, EchoOf(network));
        EXPECT_EQ(run.section, OldFile);
    }
}

TEST_F(SolverProgram, InputErrorsGoToConsoleAndReport) {
    struct Case {
        const char* network;
        const char* message;
    };
    const Case cases[] = {
        {"1 1 -2 0 1", "Eingabefehler: Anzahl der Knoten im Dateikopf muss eine ganze Zahl von 0 bis 32767 sein!"},
        {"1 1 2 0 1  1 0 1 100 100 0.1  0 100 --- --- ---  3 --- --- 1 ---",
         "Eingabefehler: Knotennummer der 2-ten Zeile der Knoteneingabe muss 1 sein!"},
    };
    for (const Case& c : cases) {
        const RunResult run = RunOn(c.network);
        EXPECT_EQ(run.status, 1) << c.network;
        EXPECT_EQ(run.console, std::string(c.message) + "\n");
        EXPECT_EQ(run.report, std::string(c.message) + "\r\n");
        EXPECT_EQ(run.section, OldFile);
    }
}

TEST_F(SolverProgram, UnwritableOutputFilesFailTheRun) {
    const std::string network = test::ExampleText("netz-beispiel.ein");
    fs::remove(dir_ / "graphein.dat");
    fs::create_directory(dir_ / "graphein.dat");
    const RunResult noSection = RunOn(network);
    EXPECT_EQ(noSection.status, 1);
    EXPECT_EQ(noSection.console, "***  Abbruch: Datei graphein.dat kann nicht erstellt werden\n");
    EXPECT_NE(noSection.report.find("Ausgabedaten:"), std::string::npos);

    fs::remove(dir_ / "ausgabe.aus");
    fs::create_directory(dir_ / "ausgabe.aus");
    const RunResult noReport = RunOn(network);
    EXPECT_EQ(noReport.status, 1);
    EXPECT_EQ(noReport.console, "***  Abbruch: Datei ausgabe.aus kann nicht erstellt werden\n");
}

}  // namespace
}  // namespace tovikal
