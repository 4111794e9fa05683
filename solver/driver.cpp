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
        AppendTextFile(ReportFileName, "\n" + stop + "\n");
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
        if (!WriteTextFile(ReportFileName, stop.what())) {
            ConsoleWrite(CreationFailure(ReportFileName) + "\n");
            return ExitFailure;
        }
        return ExitNormal;
    } catch (const InputError& error) {
        ConsoleWrite(std::string(error.what()) + "\n");
        if (!WriteTextFile(ReportFileName, std::string(error.what()) + "\n"))
            ConsoleWrite(CreationFailure(ReportFileName) + "\n");
        return ExitFailure;
    } catch (const TooManyNodes&) {
        ConsoleWrite("***Zuviele Knoten***");
        return ExitFailure;
    } catch (const MatrixNotPositiveDefinite& error) {
        ConsoleWrite(Format("\n***Matrix nicht positiv definit\n***Abbruch in Zeile %hd\n"
                            "***Druecken Sie eine beliebige Taste um fortzufahren.\n",
                            error.Row));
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
