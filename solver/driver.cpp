#include "driver.h"

#include <fstream>
#include <iterator>
#include <new>
#include <optional>
#include <sstream>
#include <string>

#include "console.h"
#include "iteration.h"
#include "network_reader.h"
#include "network_state.h"
#include "profile_matrix.h"
#include "report_writer.h"
#include "solver_stops.h"
#include "text_output.h"

namespace tovikal {

namespace {

std::optional<std::string> ReadWholeFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The calculation proper; stops leave by exception.
void Calculate(const std::string& networkText) {
    NetworkState state;
    WordReader words(networkText);
    if (!ReadHeader(state, words)) return;
    InitProfile(state);
    AllocateNetworkArrays(state);
    ReadNetwork(state, words, ReportFileName);
    PrepareIteration(state);
    Iterate(state);
    WriteResults(state, ReportFileName);
    WriteSectionFile(state, SectionFileName);
}

}  // namespace

int RunTovikal() {
    const std::optional<std::string> networkText = ReadWholeFile(NetworkFileName);
    try {
        if (networkText) Calculate(*networkText);
    } catch (const NodeOrderStop& stop) {
        WriteTextFile(ReportFileName, stop.what());
        return ExitNormal;
    } catch (const InputError& error) {
        ConsoleWrite(std::string(error.what()) + "\n");
        WriteTextFile(ReportFileName, std::string(error.what()) + "\n");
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
    ConsoleWrite("\n\n");
    return ExitNormal;
}

}  // namespace tovikal
