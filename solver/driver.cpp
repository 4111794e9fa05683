#include "driver.h"

#include <csignal>
#include <new>
#include <string>

#include "console.h"
#include "iteration.h"
#include "network_reader.h"
#include "network_state.h"
#include "profile_matrix.h"
#include "report_checks.h"
#include "report_writer.h"
#include "solver_stops.h"
#include "text_output.h"

namespace tovikal {

namespace {

// A stop before the echo: its text is the whole report.
void ReportOnly(const std::string& text) {
    const FileWrite result = WriteTextFile(ReportFileName, text);
    if (result != FileWrite::Done) ConsoleWrite(OutputFailure(ReportFileName, result) + "\n");
}

// A stop after the echo: its lines (each with its line end) follow the
// echo in the report, after an empty line, as they do on the console.
// Returns the console line that says the report could not take them, or
// nothing.
std::string FollowEcho(const std::string& lines) {
    const FileWrite result = AppendTextFile(ReportFileName, "\n" + lines);
    return result == FileWrite::Done ? std::string() : OutputFailure(ReportFileName, result) + "\n";
}

// The calculation proper; returns the exit status. Stops detected while
// reading and solving leave by exception.
int Calculate() {
    NetworkState state = ParseNetwork(ReadNetworkFile(NetworkFileName));
    const FileWrite echo = WriteTextFile(ReportFileName, FormatInputEcho(state));
    if (echo != FileWrite::Done)
        throw OutputFileError(OutputFailure(ReportFileName, echo), echo == FileWrite::NotWritten);
    PrepareIteration(state);
    Iterate(state);
    PrepareResultInflows(state);
    // Like the other stops after the echo, this one leaves the head list
    // of an earlier run as it is.
    const std::string stop = NotANumberStop(state);
    if (!stop.empty()) {
        const std::string unwritten = FollowEcho(stop + "\n");
        ConsoleWrite(stop + "\n" + unwritten);
        return ExitFailure;
    }
    const std::string warnings = ResultWarnings(state);
    // The head list only behind a complete report: a run whose report
    // failed leaves the head list of an earlier run as every stop does.
    WriteResults(state, ReportFileName, warnings);
    WriteSectionFile(state, SectionFileName);
    ConsoleWrite(warnings);
    return ExitNormal;
}

}  // namespace

int RunTovikal() {
    // A file-size limit would otherwise end the run by its signal halfway
    // through a file, without a word; ignored, the write fails and the run
    // says so.
    std::signal(SIGXFSZ, SIG_IGN);
    int status = ExitNormal;
    try {
        status = Calculate();
    } catch (const NodeOrderStop& stop) {
        // Two sentences, two lines on the console; the report keeps the two
        // texts as they always stood, without a line end.
        ConsoleWrite(stop.Rule + "\n" + stop.Place + "\n");
        ReportOnly(stop.what());
        return ExitFailure;
    } catch (const InputError& error) {
        ConsoleWrite(std::string(error.what()) + "\n");
        ReportOnly(std::string(error.what()) + "\n");
        return ExitFailure;
    } catch (const TooManyNodes&) {
        const std::string stop = "***Zuviele Knoten***\n";
        const std::string unwritten = FollowEcho(stop);
        ConsoleWrite(stop + unwritten);
        return ExitFailure;
    } catch (const MatrixNotPositiveDefinite& error) {
        const std::string stop = Format("***Matrix nicht positiv definit\n***Abbruch in Zeile %hd\n", error.Row);
        const std::string unwritten = FollowEcho(stop);
        ConsoleWrite("\n" + stop + unwritten + "***Druecken Sie eine beliebige Taste um fortzufahren.\n");
        WaitForKey();
        return ExitFailure;
    } catch (const OutputFileError& error) {
        const std::string line = std::string(error.what()) + "\n";
        // The report says so as well where it can; when it is the file that
        // failed, it most likely cannot, and the console line stands alone.
        if (error.ReportIsThisRuns) FollowEcho(line);
        ConsoleWrite(line);
        return ExitFailure;
    } catch (const std::bad_alloc&) {
        ConsoleWrite("***  Abbruch\n***  kein Speicher bereitgestellt\n");
        return ExitFailure;
    }
    if (status == ExitNormal) ConsoleWrite("\n\n");
    return status;
}

}  // namespace tovikal
