// Times the calculation of the large example network in process: the file
// is read once before timing, so neither disk nor report writing counts.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "iteration.h"
#include "network_reader.h"
#include "network_state.h"

namespace {

const std::string& LargeNetworkText() {
    static const std::string text = [] {
        std::ifstream file(TOVIKAL_EXAMPLES_DIR "/netz-gross.ein", std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }();
    return text;
}

// From network text in memory to converged heads and flows.
void FullSolve(benchmark::State& run) {
    int16_t passes = 0;
    for (auto _ : run) {
        tovikal::NetworkState state = tovikal::ParseNetwork(LargeNetworkText());
        tovikal::PrepareIteration(state);
        passes = tovikal::Iterate(state);
        benchmark::DoNotOptimize(state.NodeHead.data());
    }
    run.counters["passes"] = passes;
}

// One pass: linearise all elements, assemble, factorise, solve, relax.
// The work of a pass does not depend on how far the iteration has got.
void OnePass(benchmark::State& run) {
    tovikal::NetworkState state = tovikal::ParseNetwork(LargeNetworkText());
    tovikal::PrepareIteration(state);
    for (auto _ : run) {
        tovikal::RunPass(state);
        benchmark::DoNotOptimize(state.NodeHead.data());
    }
    run.counters["nodes"] = state.NodeCount;
    run.counters["pipes"] = state.PipeCount;
}

}  // namespace

BENCHMARK(FullSolve)->Unit(benchmark::kMillisecond);
BENCHMARK(OnePass)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
