// Every network in tests/solver/golden/ must give exactly the stored
// results: the report, the head list and the console output of the program
// byte for byte, and in process the pass count and every head and flow to
// the last bit. The networks are the examples, networks of the other tests
// and random meshed networks of 5 to 45 nodes. Work on the arithmetic path
// (speed) must leave all of it unchanged.
//
// After a deliberate change of results, rewrite the stored files with
// TOVIKAL_UPDATE_GOLDEN=1 and review the difference before committing.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "iteration.h"
#include "network_reader.h"
#include "solver_test_support.h"
#include "text_output.h"

namespace tovikal {
namespace {

namespace fs = std::filesystem;

const fs::path GoldenDir = TOVIKAL_GOLDEN_DIR;

bool Updating() { return std::getenv("TOVIKAL_UPDATE_GOLDEN") != nullptr; }

std::vector<fs::path> GoldenNetworks() {
    std::vector<fs::path> networks;
    for (const auto& entry : fs::directory_iterator(GoldenDir))
        if (entry.path().extension() == ".ein") networks.push_back(entry.path());
    std::sort(networks.begin(), networks.end());
    return networks;
}

void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Compares with the stored file, or stores the bytes when updating.
void ExpectStored(const fs::path& path, const std::string& bytes) {
    if (Updating()) {
        WriteBytes(path, bytes);
        return;
    }
    ASSERT_TRUE(fs::exists(path)) << path;
    EXPECT_EQ(bytes, test::ReadBytes(path.string())) << path;
}

// Pass count and every computed number in hexadecimal floating point, so
// that a change in the last bit shows.
std::string ExactState(const std::string& network) {
    NetworkState state = ParseNetwork(network);
    PrepareIteration(state);
    std::string text = Format("passes %d\n", Iterate(state));
    for (int i = 0; i < state.NodeCount; ++i)
        text += Format("node %d head %a inflow %a\n", i, state.NodeHead[static_cast<std::size_t>(i)],
                       state.NetInflow[static_cast<std::size_t>(i)]);
    for (const PipeRecord& pipe : state.Pipes)
        text += Format("pipe %g flow %a new %a conductance %a\n", pipe.Number, pipe.Flow, pipe.NewFlow, pipe.Conductance);
    for (const PumpRecord& pump : state.Pumps)
        text += Format("pump %g flow %a new %a conductance %a intercept %a\n", pump.Number, pump.Flow, pump.NewFlow,
                       pump.Conductance, pump.PumpIntercept);
    return text;
}

TEST(GoldenResults, EveryStoredNetworkGivesItsStoredResults) {
    const std::vector<fs::path> networks = GoldenNetworks();
    ASSERT_GE(networks.size(), 10u);
    std::string folder = (fs::temp_directory_path() / "tovikal-golden-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    for (const fs::path& network : networks) {
        SCOPED_TRACE(network.filename().string());
        const std::string text = test::ReadBytes(network.string());
        fs::copy_file(network, fs::path(folder) / "eingabe.dat", fs::copy_options::overwrite_existing);
        const std::string command = "cd '" + folder + "' && '" TOVIKAL_EXECUTABLE "' < /dev/null > console.txt";
        const int raw = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(raw));
        EXPECT_EQ(WEXITSTATUS(raw), 0);

        fs::path stored = network;
        ExpectStored(stored.replace_extension(".aus"), test::ReadBytes(folder + "/ausgabe.aus"));
        ExpectStored(stored.replace_extension(".dat"), test::ReadBytes(folder + "/graphein.dat"));
        ExpectStored(stored.replace_extension(".console"), test::ReadBytes(folder + "/console.txt"));
        ExpectStored(stored.replace_extension(".exact"), ExactState(text));
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace tovikal
