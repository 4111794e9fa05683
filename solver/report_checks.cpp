/*
 * Builds the report's German stop and warning texts after a run. NotANumberStop returns the first
 * figure that is not finite, looking at nodes, then pipes, then pumps. ResultWarnings adds a
 * not-converged warning when the state is marked unsettled. It then adds a warning for the node
 * whose printed flows miss balancing by more than their rounding allows.
 */
#include "report_checks.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "report_writer.h"
#include "text_output.h"

namespace tovikal {

namespace {

std::size_t Slot(int index) { return static_cast<std::size_t>(index); }

std::string NotANumber(const std::string& figure) {
    return "***Abbruch: Die Berechnung ergibt fuer " + figure + " keine endliche Zahl, Eingabedaten pruefen!";
}

// The first figure of the node table that is not finite, in table order.
std::string NodeStop(const NetworkState& state) {
    for (int i = 0; i < state.NodeCount; ++i) {
        if (!std::isfinite(state.NodeHead[Slot(i)])) return NotANumber(Format("die Druckhoehe am Knoten %d", i));
        if (!std::isfinite(state.NetInflow[Slot(i)])) return NotANumber(Format("die Einspeisung am Knoten %d", i));
    }
    return {};
}

std::string PipeStop(const NetworkState& state) {
    for (const PipeRecord& pipe : state.Pipes) {
        const PipeFigures figures = PipeResultFigures(state, pipe);
        const std::string where = Format(" im Strang %.0lf (Knoten %d-%d)", pipe.Number, NodeIndex(pipe.StartNode),
                                         NodeIndex(pipe.EndNode));
        if (!std::isfinite(figures.Flow)) return NotANumber("den Durchfluss" + where);
        if (!std::isfinite(figures.Velocity)) return NotANumber("die Geschwindigkeit" + where);
        if (!std::isfinite(figures.Gradient)) return NotANumber("das Gefaelle" + where);
        if (!std::isfinite(figures.HeadLoss)) return NotANumber("delta h" + where);
    }
    return {};
}

std::string PumpStop(const NetworkState& state) {
    for (const PumpRecord& pump : state.Pumps) {
        const std::string where = Format(" der Pumpe %.0lf (Knoten %d-%d)", pump.Number, NodeIndex(pump.StartNode),
                                         NodeIndex(pump.EndNode));
        if (!std::isfinite(pump.NewFlow)) return NotANumber("den Durchfluss" + where);
        if (!std::isfinite(PumpHeadDifference(state, pump))) return NotANumber("delta h" + where);
    }
    return {};
}

// A flow as the report prints it, two decimals, in hundredths of l/s: a
// whole number, so that sums of them are exact.
long double PrintedHundredths(double flow) {
    // The flow is printed with two decimals, read back and scaled. For example, 1.234 becomes
    // "1.23" and then 123, so the check works on exactly the digits the reader sees.
    return std::roundl(std::strtold(Format("%.2lf", flow).c_str(), nullptr) * 100.0L);
}

// Half a unit of the last printed digit of a flow, in hundredths.
constexpr long double HalfHundredth = 0.5L;
// Keeps HalfHundredth equal to ReportedFlowRounding expressed in hundredths.
static_assert(ReportedFlowRounding * 100 == 0.5);

}  // namespace

std::string NotANumberStop(const NetworkState& state) {
    // An empty string at every step means each node, pipe and pump figure is finite. The first one
    // found in that order is the one reported.
    std::string stop = NodeStop(state);
    if (stop.empty()) stop = PipeStop(state);
    if (stop.empty()) stop = PumpStop(state);
    return stop;
}

std::string NotSettledWarning() {
    return Format("***Warnung: Die Iteration ist nach %d Durchlaeufen nicht konvergiert***\n", MaxPasses);
}

std::string UnbalancedNodeWarning(const NetworkState& state) {
    const std::size_t nodes = Slot(state.NodeCount);
    std::vector<long double> balance(nodes);  // hundredths of l/s
    // Counts the printed figures meeting at each node: one for the inflow, plus one for each pipe
    // or pump end there.
    std::vector<int> figures(nodes, 1);       // the Einspeisung
    for (std::size_t i = 0; i < nodes; ++i) balance[i] = PrintedHundredths(state.NetInflow[i]);
    // The printed flow is taken from its start node and added to its end node, so each balance is
    // the inflow plus the arriving flows minus the leaving flows.
    auto addFlow = [&](double startNode, double endNode, double flow) {
        const std::size_t start = Slot(NodeIndex(startNode));
        const std::size_t end = Slot(NodeIndex(endNode));
        const long double printed = PrintedHundredths(flow);
        balance[start] -= printed;
        balance[end] += printed;
        ++figures[start];
        ++figures[end];
    };
    for (const PipeRecord& pipe : state.Pipes) addFlow(pipe.StartNode, pipe.EndNode, pipe.NewFlow);
    for (const PumpRecord& pump : state.Pumps) addFlow(pump.StartNode, pump.EndNode, pump.NewFlow);

    int worst = -1;
    for (std::size_t i = 0; i < nodes; ++i) {
        // Each printed figure may be off by up to half a hundredth, so the tolerance grows with
        // the count. For example, an inflow and two pipes give 3 figures and a tolerance of 1.5,
        // so a balance of 2 hundredths is reported.
        const bool unbalanced = std::fabs(balance[i]) > HalfHundredth * figures[i];
        // Keeps the largest absolute imbalance; on a tie the lower-numbered node stays.
        if (unbalanced && (worst < 0 || std::fabs(balance[i]) > std::fabs(balance[Slot(worst)]))) worst = static_cast<int>(i);
    }
    if (worst < 0) return {};
    return Format("***Warnung: Einspeisung und Durchfluesse am Knoten %d gehen um %.2Lf l/s nicht auf, "
                  "die Ergebnisse sind keine Loesung des Netzes***\n",
                  worst, balance[Slot(worst)] / 100.0L);
}

std::string ResultWarnings(const NetworkState& state) {
    // Either part may be empty, so the result is empty when the run settled and every node
    // balances.
    return (state.Unsettled ? NotSettledWarning() : std::string()) + UnbalancedNodeWarning(state);
}

}  // namespace tovikal
