// Times the calculation of the large example network in process: the file
// is read once before timing, so neither disk nor report writing counts.
#include <benchmark/benchmark.h>

#include <chrono>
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

// Passes run before the timed one: far from settled, every element still
// moves and is linearised anew in the next pass.
constexpr int PassesBefore = 10;

// One pass that does the full work: linearise every element, assemble,
// factorise, solve, relax. Each pass starts from a copy of the same
// unsettled state (the copy is not timed), since a pass from a settled
// state would find nothing to linearise.
void OnePass(benchmark::State& run) {
    tovikal::NetworkState unsettled = tovikal::ParseNetwork(LargeNetworkText());
    tovikal::PrepareIteration(unsettled);
    for (int pass = 0; pass < PassesBefore; ++pass) tovikal::RunPass(unsettled);
    for (auto _ : run) {
        tovikal::NetworkState state = unsettled;
        const auto start = std::chrono::steady_clock::now();
        tovikal::RunPass(state);
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(state.NodeHead.data());
        run.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    run.counters["nodes"] = unsettled.NodeCount;
    run.counters["pipes"] = unsettled.PipeCount;
}

}  // namespace

BENCHMARK(FullSolve)->Unit(benchmark::kMillisecond);
BENCHMARK(OnePass)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
