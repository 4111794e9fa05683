#include "driver.h"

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

std::string CreationFailure(const char* path) {
    return Format("***  Abbruch: Datei %s kann nicht erstellt werden", path);
}

// A stop before the echo: its text is the whole report.
void ReportOnly(const std::string& text) {
    if (!WriteTextFile(ReportFileName, text)) ConsoleWrite(CreationFailure(ReportFileName) + "\n");
}

// A stop after the echo: its lines (each with its line end) follow the
// echo in the report, after an empty line, as they do on the console.
void FollowEcho(const std::string& lines) { AppendTextFile(ReportFileName, "\n" + lines); }

// The calculation proper; returns the exit status. Stops detected while
// reading and solving leave by exception.
int Calculate() {
    NetworkState state = ParseNetwork(ReadNetworkFile(NetworkFileName));
    if (!WriteTextFile(ReportFileName, FormatInputEcho(state))) throw OutputFileError(CreationFailure(ReportFileName));
    PrepareIteration(state);
    Iterate(state);
    PrepareResultInflows(state);
    // Like the other stops after the echo, this one leaves the head list
    // of an earlier run as it is.
    const std::string stop = NotANumberStop(state);
    if (!stop.empty()) {
        FollowEcho(stop + "\n");
        ConsoleWrite(stop + "\n");
        return ExitFailure;
    }
    const std::string warnings = ResultWarnings(state);
    WriteResults(state, ReportFileName, warnings);
    WriteSectionFile(state, SectionFileName);
    ConsoleWrite(warnings);
    return ExitNormal;
}

}  // namespace

int RunTovikal() {
    int status = ExitNormal;
    try {
        status = Calculate();
    } catch (const NodeOrderStop& stop) {
        // The report keeps the two texts as they always stood, without a
        // line end.
        ConsoleWrite(std::string(stop.what()) + "\n");
        ReportOnly(stop.what());
        return ExitFailure;
    } catch (const InputError& error) {
        ConsoleWrite(std::string(error.what()) + "\n");
        ReportOnly(std::string(error.what()) + "\n");
        return ExitFailure;
    } catch (const TooManyNodes&) {
        const std::string stop = "***Zuviele Knoten***\n";
        FollowEcho(stop);
        ConsoleWrite(stop);
        return ExitFailure;
    } catch (const MatrixNotPositiveDefinite& error) {
        const std::string stop = Format("***Matrix nicht positiv definit\n***Abbruch in Zeile %hd\n", error.Row);
        FollowEcho(stop);
        ConsoleWrite("\n" + stop + "***Druecken Sie eine beliebige Taste um fortzufahren.\n");
        WaitForKey();
        return ExitFailure;
    } catch (const OutputFileError& error) {
        ConsoleWrite(std::string(error.what()) + "\n");
        return ExitFailure;
    } catch (const std::bad_alloc&) {
        ConsoleWrite("***  Abbruch\n***  kein Speicher bereitgestellt\n");
        return ExitFailure;
    }
    if (status == ExitNormal) ConsoleWrite("\n\n");
    return status;
}

}  // namespace tovikal
