// Runs the built solver as a process in a fresh folder and checks its
// console output, exit status and files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "iteration.h"
#include "network_reader.h"
#include "solver_test_support.h"
#include "text_output.h"

namespace tovikal {
namespace {

namespace fs = std::filesystem;

const std::string OldFile = "alt\r\n";

using RunResult = test::ProgramRun;

class SolverProgram : public test::ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // Files of an earlier run, to see what a stop leaves alone.
        Write("ausgabe.aus", OldFile);
        Write("graphein.dat", OldFile);
    }

    RunResult Run(const std::string& feed = "< /dev/null") { return test::RunProgramIn(dir_, feed); }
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

std::string EchoOf(const std::string& network) { return ToCrLf(FormatInputEcho(ParseNetwork(network))); }

TEST_F(SolverProgram, MissingOrUnreadableNetworkFileIsAnInputError) {
    const std::string message = "Eingabefehler: Datei eingabe.dat fehlt oder kann nicht gelesen werden!";
    for (bool unreadable : {false, true}) {
        fs::remove_all(dir_ / "eingabe.dat");
        if (unreadable) fs::create_directory(dir_ / "eingabe.dat");
        const RunResult run = Run();
        EXPECT_EQ(run.status, 1) << unreadable;
        EXPECT_EQ(run.console, message + "\n");
        EXPECT_EQ(run.report, message + "\r\n");  // no old report passes for a result
        EXPECT_EQ(run.section, OldFile);
    }
}

TEST_F(SolverProgram, UnsettledRunWarnsAfterTheTablesButNoiseDoesNot) {
    const std::string warning = "***Warnung: Die Iteration ist nach 1000 Durchlaeufen nicht konvergiert***";
    // The pipe's flow swings about the laminar/turbulent jump for ever.
    const RunResult jump = RunOn(test::NetworkText("sprung-laminar-turbulent.ein"));
    EXPECT_EQ(jump.status, 0);
    EXPECT_EQ(jump.console, warning + "\n\n\n");
    EXPECT_TRUE(jump.report.ends_with("|\r\n\r\n" + warning + "\r\n"));
    EXPECT_EQ(jump.section.substr(0, 3), "2\r\n");

    // The dead-end pipe carries no flow, which rounding keeps about zero.
    const std::string deadEnd = test::NetworkText("totes-ende.ein");
    const RunResult quiet = RunOn(deadEnd);
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.console, "\n\n");
    EXPECT_EQ(quiet.report.find("Warnung"), std::string::npos);
    EXPECT_TRUE(quiet.report.ends_with("|\r\n\r\n"));
}

TEST_F(SolverProgram, PumpCurveRisingNearItsStartRunsOnTheChord) {
    // At 0.2 l/s the spline rises although every support head falls; its
    // slope would make the matrix fail. The chord's slope is taken instead,
    // through the curve's point at that flow (80.52 m, above h1).
    const RunResult run = RunOn(test::NetworkText("steigender-spline.ein"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.console, "\n\n");
    EXPECT_NE(run.report.find("\r\n|   0-1   |       0.20|     -80.52|\r\n\r\n"), std::string::npos);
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

// The report keeps the two texts as they always stood, in Windows-1252 and
// without a line end; the console shows one sentence a line, in the
// character set of the terminal's locale.
TEST_F(SolverProgram, NodeOrderStopIsTheWholeReportAndTwoLinesOnTheConsole) {
    Write("eingabe.dat", "1\t1\t4\t0\t1\r\n\r\n1\t3\t3\t100\t100\t0.1\t\r\n");
    const std::string place = "Abbruch in der 1-ten Zeile der Rohrkennwerteeingabe";
    const std::pair<const char*, std::string> locales[] = {
        {"C.UTF-8", "mu\xC3\x9F"},
        {"C", "muss"},
        {"POSIX", "muss"},
        // not installed: the character set its name gives, else ASCII
        {"xx_XX.UTF-8", "mu\xC3\x9F"},
        {"xx_XX.ISO-8859-1", "mu\xDF"},
        {"xx_XX", "muss"},
    };
    for (const auto& [locale, must] : locales) {
        SCOPED_TRACE(locale);
        const RunResult run = Run("LC_ALL=" + std::string(locale) + " < /dev/null");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.console, "Knotenanfangsnr. " + must + " kleiner Knotenendnr sein!\n" + place + "\n");
        EXPECT_EQ(run.report, "Knotenanfangsnr. mu\xDF kleiner Knotenendnr sein!" + place);
        EXPECT_EQ(run.section, OldFile);
    }
}

TEST_F(SolverProgram, TooManyNodesStopsAfterTheEcho) {
    for (int nodes : {MaxNodes + 1, 300}) {
        const std::string network = Chain(nodes);
        const RunResult run = RunOn(network);
        EXPECT_EQ(run.status, 1) << nodes;
        EXPECT_EQ(run.console, "***Zuviele Knoten***\n");
        EXPECT_EQ(run.report, EchoOf(network) + "\r\n***Zuviele Knoten***\r\n");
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
        EXPECT_EQ(run.report, EchoOf(network) + "\r\n***Matrix nicht positiv definit\r\n***Abbruch in Zeile 2\r\n");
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
        {"dezimalkomma.ein", "Eingabefehler: Zahl \"100,5\" in der 1-ten Zeile der Rohrkennwerteeingabe hat ein "
                             "Dezimalkomma statt eines Punktes!"},
    };
    for (const Case& c : cases) {
        const std::string name = c.network;
        const RunResult run = RunOn(name.ends_with(".ein") ? test::NetworkText(name) : name);
        EXPECT_EQ(run.status, 1) << c.network;
        EXPECT_EQ(run.console, std::string(c.message) + "\n");
        EXPECT_EQ(run.report, std::string(c.message) + "\r\n");
        EXPECT_EQ(run.section, OldFile);
    }
}

// An output file's name taken by a symbolic link (to a file, or dangling),
// a directory or a FIFO: the run stops before writing anything there.
TEST_F(SolverProgram, OutputFilesAreWrittenOnlyAsRegularFiles) {
    const std::string network = test::ExampleText("netz-beispiel.ein");
    const std::string target = "fremd\r\n";
    for (const char* name : {"ausgabe.aus", "graphein.dat"}) {
        for (const char* planted : {"link", "dangling link", "directory", "fifo"}) {
            SCOPED_TRACE(std::string(name) + ": " + planted);
            const fs::path entry = dir_ / name;
            const fs::path linkTarget = dir_ / "ziel.txt";
            fs::remove_all(entry);
            fs::remove(linkTarget);
            const std::string kind = planted;
            if (kind == "link") Write("ziel.txt", target);
            if (kind.ends_with("link")) fs::create_symlink(linkTarget, entry);
            if (kind == "directory") fs::create_directory(entry);
            if (kind == "fifo") {
                ASSERT_EQ(mkfifo(entry.c_str(), 0600), 0);
            }

            const RunResult run = RunOn(network);
            const std::string failure = std::string("***  Abbruch: Datei ") + name + " kann nicht erstellt werden\n";
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.console, failure);
            // The report names a head list it could not be joined by.
            if (std::string(name) == "graphein.dat") {
                EXPECT_TRUE(run.report.ends_with("\r\n\r\n" + ToCrLf(failure)));
            }
            EXPECT_EQ(test::ReadIfRegular(dir_ / "ziel.txt"), kind == "link" ? target : "");
            fs::remove_all(entry);
            Write(name, OldFile);
        }
    }
}

// A file that fills up (here a file-size limit) while the run writes it:
// the run ends with status 1 and a console line naming the file, the file
// holds what could be written, and no head list of this run is left.
TEST_F(SolverProgram, WriteThatFailsEndsTheRunAndSaysSo) {
    const std::string example = test::ExampleText("netz-beispiel.ein");
    const std::string tooManyNodes = Chain(MaxNodes + 1);
    const std::string badHeader = "1 1 -2 0 1";
    const std::string unwritten = "***  Abbruch: Datei ausgabe.aus kann nicht geschrieben werden\n";
    const struct {
        const char* name;
        std::string network;
        std::size_t limit;  // bytes
        std::string console;
    } failures[] = {
        {"input echo", example, EchoOf(example).size() / 2, unwritten},
        {"result tables", example, EchoOf(example).size() + 300, unwritten},
        {"stop text after the echo", tooManyNodes, EchoOf(tooManyNodes).size(), "***Zuviele Knoten***\n" + unwritten},
        {"input error", badHeader, 20,
         "Eingabefehler: Anzahl der Knoten im Dateikopf muss eine ganze Zahl von 0 bis 32767 sein!\n" + unwritten},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        const std::string whole = RunOn(failure.network).report;
        ASSERT_GT(whole.size(), failure.limit);
        Write("ausgabe.aus", OldFile);
        Write("graphein.dat", OldFile);
        const RunResult run = test::RunProgramWithFileSizeLimit(dir_, failure.limit);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.console, failure.console);
        EXPECT_EQ(run.report, whole.substr(0, failure.limit));
        EXPECT_EQ(run.section, OldFile);
    }
}

// Mistakes typed by hand into a network file, each stopped with its message
// before anything is computed.
TEST_F(SolverProgram, HandMadeMistakesAreInputErrors) {
    const std::pair<const char*, const char*> cases[] = {
        {"fehler-striche-vor-druckhoehe.ein",
         "Eingabefehler: Wort \"---45\" in der 2-ten Zeile der Knoteneingabe ist keine Zahl!"},
        {"fehler-knoten-hinter-dem-letzten.ein",
         "Eingabefehler: Text \"2\" hinter der 2-ten Zeile der Knoteneingabe, der letzten laut Dateikopf!"},
        {"fehler-ks-groesser-durchmesser.ein",
         "Eingabefehler: kswert in der 1-ten Zeile der Rohrkennwerteeingabe muss kleiner als der Durchmesser sein!"},
    };
    for (const auto& [name, message] : cases) {
        const RunResult run = RunOn(test::NetworkText(name));
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_EQ(run.console, std::string(message) + "\n");
        EXPECT_EQ(run.report, std::string(message) + "\r\n");
        EXPECT_EQ(run.section, OldFile);
    }
}

TEST_F(SolverProgram, ByteOrderMarkIsSkipped) {
    const std::string marked = test::NetworkText("eingabe-mit-bom.ein");
    ASSERT_TRUE(marked.starts_with("\xEF\xBB\xBF"));
    const RunResult withMark = RunOn(marked);
    const RunResult without = RunOn(marked.substr(3));
    EXPECT_EQ(withMark.status, 0);
    EXPECT_NE(withMark.report.find("\r\nAusgabedaten:"), std::string::npos);
    EXPECT_EQ(withMark.console, without.console);
    EXPECT_EQ(withMark.report, without.report);
    EXPECT_EQ(withMark.section, without.section);
}

// A FIFO would block a plain open until a writer comes, a device would be
// read for ever; the timeout turns such a hang into a failure of this test.
TEST_F(SolverProgram, NetworkFileThatIsNoRegularFileIsRefusedAtOnce) {
    const std::string message = "Eingabefehler: Datei eingabe.dat fehlt oder kann nicht gelesen werden!";
    for (const char* kind : {"fifo", "device"}) {
        const fs::path entry = dir_ / "eingabe.dat";
        fs::remove_all(entry);
        if (std::string(kind) == "fifo") {
            ASSERT_EQ(mkfifo(entry.c_str(), 0600), 0);
        } else {
            fs::create_symlink("/dev/zero", entry);
        }
        const RunResult run = Run("< /dev/null timeout 20");
        EXPECT_EQ(run.status, 1) << kind;
        EXPECT_EQ(run.console, message + "\n");
        EXPECT_EQ(run.report, message + "\r\n");
        EXPECT_EQ(run.section, OldFile);
    }
}

}  // namespace
}  // namespace tovikal
