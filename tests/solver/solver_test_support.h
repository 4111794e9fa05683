// Helpers shared by the solver tests: example files and small networks.
#pragma once

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "network_state.h"

namespace tovikal::test {

inline std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

inline std::string ExampleText(const std::string& name) { return ReadBytes(std::string(TOVIKAL_EXAMPLES_DIR) + "/" + name); }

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
