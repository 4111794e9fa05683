#include "report_writer.h"

#include <cstdio>

#include "solver_stops.h"
#include "text_output.h"

namespace tovikal {

namespace {

// Pi as the report's velocity uses it (full precision, unlike the
// Reynolds number of the pipe element).
constexpr double PiForReportedVelocity = 3.1415926535892;
// v [m/s] = Q [l/s] / (A [mm2] * 0.001): 1e-3 m3 per l over 1e-6 m2 per mm2.
constexpr double VelocityUnitDivisor = 0.001;
constexpr double PercentFactor = 100.0;

std::size_t Slot(int index) { return static_cast<std::size_t>(index); }

double HeadAt(const NetworkState& state, double node) { return state.NodeHead[Slot(NodeIndex(node))]; }

void AppendNodeTable(const NetworkState& state, std::string& text) {
    text += "\n|Knotennr.|Druckhoehe |Einspeisung|";
    text += "\n|  [-]    |    [mNN]  |    [l/s]  |";
    for (int i = 0; i < state.NodeCount; ++i)
        text += Format("\n|%4hd     |%11.3lf|%11.2lf| ", static_cast<int16_t>(i), state.NodeHead[Slot(i)],
                       state.NetInflow[Slot(i)]);
}

void AppendPipeTable(const NetworkState& state, std::string& text) {
    text += "\n\n";
    text += "\n|Strangnr.|Durchfluss |Geschwindigk.|Gefaelle | delta h |";
    // Plain text: the per cent sign must not go through a format.
    text += "\n|   [-]   |   [l/s]   |    [m/s]    |   [%]   |   [m]   |";
    for (const PipeRecord& pipe : state.Pipes) {
        const PipeFigures figures = PipeResultFigures(state, pipe);
        text += Format("\n|%4.lf-%-4.0lf|%11.2lf|%13.2lf|%9.2lf|%9.2lf|", pipe.StartNode, pipe.EndNode, figures.Flow,
                       figures.Velocity, figures.Gradient, figures.HeadLoss);
    }
}

void AppendPumpTable(const NetworkState& state, std::string& text) {
    text += "\n\n";
    text += "\n|Pumpennr.|Durchfluss |   delta h |";
    text += "\n|   [-]   |   [l/s]   |    [-]    |";
    for (const PumpRecord& pump : state.Pumps) {
        text += Format("\n|%4.lf-%-4.0lf|%11.2lf|%11.2lf|", pump.StartNode, pump.EndNode, pump.NewFlow,
                       PumpHeadDifference(state, pump));
        if (PumpOutsideWorkingRange(pump)) {
            text += "\nBetriebspunkt der Pumpe liegt nicht im Arbeitsbereich.";
            text += "\nStuetzwerte der Pumpenkennlinie pruefen!";
        }
    }
}

// One node of a pump, which delivers `delivered` (m3/s) into it. A free
// node holds the inflow as read plus the pumps' sources of the last pass;
// where two pumps share it, both saved the same inflow. A known-head node
// holds the feed of the last solve, which counts the elements' conductances
// only: what a pump takes out of it or delivers into it is water the
// network draws from, or returns to, that node as well.
void ShowPumpNodeInflow(NetworkState& state, double node, double asRead, double delivered) {
    const std::size_t i = Slot(NodeIndex(node));
    if (state.FreeNodeFlag[i] == 1)
        state.NetInflow[i] = asRead;
    else
        state.NetInflow[i] -= delivered;
}

}  // namespace

PipeFigures PipeResultFigures(const NetworkState& state, const PipeRecord& pipe) {
    PipeFigures figures;
    figures.Flow = pipe.NewFlow;
    figures.Velocity = pipe.NewFlow / (pipe.Diameter * pipe.Diameter * PiForReportedVelocity * 0.25 * VelocityUnitDivisor);
    figures.Gradient = (HeadAt(state, pipe.StartNode) - HeadAt(state, pipe.EndNode)) * PercentFactor / pipe.Length;
    figures.HeadLoss = figures.Gradient * pipe.Length * 0.01;
    return figures;
}

double PumpHeadDifference(const NetworkState& state, const PumpRecord& pump) {
    return HeadAt(state, pump.StartNode) - HeadAt(state, pump.EndNode);
}

bool PumpOutsideWorkingRange(const PumpRecord& pump) {
    // The reader allows 2..8 support points, so `last` is a real one.
    const int last = UsedSupportPoints(pump) - 1;
    // A flow that the report shows at the first or last support flow, as
    // rounding leaves a pump at its shut-off flow or at the end of its curve,
    // lies in the range.
    return pump.NewFlow < pump.SupportFlow[0] - ReportedFlowRounding ||
           pump.NewFlow > pump.SupportFlow[Slot(last)] + ReportedFlowRounding;
}

void PrepareResultInflows(NetworkState& state) {
    for (const PumpRecord& pump : state.Pumps) {
        const double source = pump.PumpIntercept * pump.Conductance;  // m3/s
        ShowPumpNodeInflow(state, pump.StartNode, pump.StartInflow, -source);
        ShowPumpNodeInflow(state, pump.EndNode, pump.EndInflow, source);
    }
    for (double& inflow : state.NetInflow) inflow *= CubicMetresToLitres;
}

std::string FormatResults(const NetworkState& state) {
    const char* const dashes = "\n-------------------------------------------------------------------";
    std::string text = "\n\n";
    text += dashes;
    text += "\nAusgabedaten:";
    text += dashes;
    text += "\n\n";
    AppendNodeTable(state, text);
    if (state.PipeCount > 0) AppendPipeTable(state, text);
    if (state.PumpCount > 0) AppendPumpTable(state, text);
    text += "\n\n";
    return text;
}

void WriteResults(const NetworkState& state, const char* reportPath, std::string_view followingLines) {
    const FileWrite result = AppendTextFile(reportPath, FormatResults(state) + std::string(followingLines));
    if (result != FileWrite::Done) throw OutputFileError(OutputFailure(reportPath, result), true);
}

std::string FormatSectionFile(const NetworkState& state) {
    std::string text = Format("%hd\n ", state.NodeCount);
    for (double head : state.NodeHead) text += Format("\n%11.3lf", head);
    return text;
}

int WriteSectionFile(const NetworkState& state, const char* sectionPath) {
    const FileWrite result = WriteTextFile(sectionPath, FormatSectionFile(state));
    if (result == FileWrite::NotWritten) std::remove(sectionPath);
    if (result != FileWrite::Done) throw OutputFileError(OutputFailure(sectionPath, result), true);
    return 0;
}

}  // namespace tovikal
