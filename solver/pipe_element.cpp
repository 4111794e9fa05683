#include "pipe_element.h"

#include <array>
#include <cmath>

namespace tovikal {

namespace {

// The velocity (and so the Reynolds number) is computed with a shorter pi
// than the conductance; both values are part of the results.
constexpr double PiForReynoldsNumber = 3.1415;
constexpr double PiForConductance = 3.1415926535892;
constexpr double InverseKinematicViscosity = 763358.7786259542;  // s/m2, 1 / KinematicViscosity
constexpr double LaminarCoefficient = 64.0;
constexpr double Gravity = 9.81;  // m/s2

// Moody's explicit approximation, the Colebrook iteration's start value.
constexpr double MoodyFactor = 0.0055;
constexpr double MoodyRoughnessFactor = 20000.0;
constexpr double MoodyReynoldsFactor = 1000000.0;
constexpr double MoodyExponent = 0.33333;

constexpr double ColebrookReynoldsTerm = 2.51;
constexpr double InverseColebrookRoughnessDivisor = 0.26954177897574124;  // 1 / 3.71
constexpr double ColebrookFactor = -2.0;

// Each pipe's Colebrook iteration is one long chain of logarithms, roots
// and divisions, every step waiting for the one before. Iterating this many
// pipes side by side lets the processor overlap their chains.
constexpr int SideBySide = 8;

// What one linearisation works with, in m and m3/s.
struct PipeTerms {
    double Flow = 0;
    double Diameter = 0;
    double Roughness = 0;
    double Reynolds = 0;
};

PipeTerms TermsOf(const PipeRecord& pipe) {
    PipeTerms terms;
    terms.Flow = LitresToCubicMetres * pipe.Flow;
    terms.Diameter = MillimetresToMetres * pipe.Diameter;
    terms.Roughness = MillimetresToMetres * pipe.Roughness;
    const double velocity = std::fabs(terms.Flow) / (terms.Diameter * terms.Diameter * PiForReynoldsNumber * 0.25);
    terms.Reynolds = velocity * terms.Diameter * InverseKinematicViscosity;
    return terms;
}

// A Reynolds number that is not a number takes the laminar branch too.
bool IsLaminar(double reynolds) { return !(reynolds >= LaminarLimit); }

bool NeedsColebrook(const PipeTerms& terms) { return terms.Flow != 0.0 && !IsLaminar(terms.Reynolds); }

// lambda * |Q| of a pipe that needs no Colebrook iteration. At zero flow the
// laminar law's limit, which does not depend on the flow, keeps the
// conductance finite.
double LaminarLambdaTimesFlow(const PipeTerms& terms) {
    if (terms.Flow == 0.0) return LaminarCoefficient * terms.Diameter * PiForReynoldsNumber * 0.25 / InverseKinematicViscosity;
    return LaminarCoefficient / terms.Reynolds * std::fabs(terms.Flow);
}

void StoreConductance(PipeRecord& pipe, const PipeTerms& terms, double lambdaTimesFlow) {
    const double area = terms.Diameter * terms.Diameter * PiForConductance * 0.25;
    const double resistance = lambdaTimesFlow / ((terms.Diameter * 2 * Gravity) * area * area);
    pipe.Conductance = (1.0 / resistance) / pipe.Length;
    pipe.LinearizedFlow = pipe.Flow;
}

double MoodyStartValue(double reynolds, double diameter, double roughness) {
    return MoodyFactor *
           (std::pow(MoodyRoughnessFactor * roughness / diameter + MoodyReynoldsFactor / reynolds, MoodyExponent) + 1.0);
}

bool IsPositiveFinite(double value) { return std::isfinite(value) && value > 0; }

// Lanes of side-by-side values, one per pipe.
using Lanes = std::array<double, SideBySide>;

// One Colebrook step for every lane still going: y = -2 log10(k / (3.71 D)
// + 2.51 / Re / sqrt(lambda)), result (1 / y)^2. The arithmetic around the
// logarithm runs over all lanes alike, where the compiler can pair lanes
// in vector instructions; the results of lanes that stopped are dropped.
void ColebrookSteps(const Lanes& lambda, const Lanes& roughnessTerm, const Lanes& reynoldsTerm,
                    const std::array<bool, SideBySide>& going, Lanes& result) {
    Lanes sum{};
    for (int l = 0; l < SideBySide; ++l) sum[l] = roughnessTerm[l] + reynoldsTerm[l] / std::sqrt(lambda[l]);
    Lanes logarithm{};
    for (int l = 0; l < SideBySide; ++l)
        if (going[l]) logarithm[l] = std::log10(sum[l]);
    for (int l = 0; l < SideBySide; ++l) {
        const double y = ColebrookFactor * logarithm[l];
        result[l] = (1.0 / y) * (1.0 / y);
    }
}

// The Colebrook-White friction factors of up to SideBySide pipes, each
// exactly as if computed alone: Moody's start value, then pairs of
// Colebrook steps with Aitken's extrapolation until the change falls
// below the tolerance.
void ColebrookFactors(std::span<const PipeTerms> pipes, std::span<double> lambdaOut) {
    const std::size_t count = pipes.size();
    // Lanes without a pipe compute on harmless ones and are never used.
    Lanes roughnessTerm{}, reynoldsTerm{}, moody{}, lambda{}, lambda1{}, lambda2{};
    roughnessTerm.fill(0.0);
    reynoldsTerm.fill(1.0);
    lambda.fill(1.0);
    std::array<int, SideBySide> iterations{};
    std::array<bool, SideBySide> going{};
    for (std::size_t l = 0; l < count; ++l) {
        const PipeTerms& pipe = pipes[l];
        // The parts of the step that stay the same, formed once; each is
        // the very value the whole formula forms at its place.
        roughnessTerm[l] = pipe.Roughness * InverseColebrookRoughnessDivisor / pipe.Diameter;
        reynoldsTerm[l] = ColebrookReynoldsTerm / pipe.Reynolds;
        moody[l] = MoodyStartValue(pipe.Reynolds, pipe.Diameter, pipe.Roughness);
        lambda[l] = moody[l];
        going[l] = true;
    }
    std::size_t active = count;
    while (active > 0) {
        ColebrookSteps(lambda, roughnessTerm, reynoldsTerm, going, lambda1);
        ColebrookSteps(lambda1, roughnessTerm, reynoldsTerm, going, lambda2);
        for (std::size_t l = 0; l < count; ++l) {
            if (!going[l]) continue;
            const double extrapolated = AitkenStep(lambda[l], lambda1[l], lambda2[l]);
            const double change = extrapolated - lambda[l];
            lambda[l] = extrapolated;
            // A change that is not a number ends the iteration as well.
            if (!(std::fabs(change) >= ColebrookTolerance && ++iterations[l] < MaxColebrookIterations)) {
                going[l] = false;
                --active;
            }
        }
    }
    // Absurd roughness can drive the Colebrook step out of range; the
    // explicit approximation is then the better answer than no number.
    for (std::size_t l = 0; l < count; ++l) lambdaOut[l] = IsPositiveFinite(lambda[l]) ? lambda[l] : moody[l];
}

}  // namespace

double AitkenStep(double lambda0, double lambda1, double lambda2) {
    const double d1 = lambda1 - lambda0;
    const double d2 = lambda2 - lambda1;
    if (d1 == 0.0) return lambda2;
    const double ratio = d2 / d1;
    if (ratio == 1.0) return lambda2;
    const double extrapolated = lambda1 - d2 / (ratio - 1.0);
    return IsPositiveFinite(extrapolated) ? extrapolated : lambda2;
}

double FrictionFactor(double reynolds, double diameter, double roughness) {
    if (IsLaminar(reynolds)) return LaminarCoefficient / reynolds;
    const PipeTerms terms{0, diameter, roughness, reynolds};
    double lambda = 0;
    ColebrookFactors({&terms, 1}, {&lambda, 1});
    return lambda;
}

void LinearizePipe(PipeRecord& pipe) {
    pipe.LinearizedFlow = NotLinearized;  // linearised whatever it held before
    LinearizeMovedPipes({&pipe, 1});
}

void LinearizeMovedPipes(std::span<PipeRecord> pipes) {
    std::array<PipeRecord*, SideBySide> waiting{};
    std::array<PipeTerms, SideBySide> terms{};
    std::array<double, SideBySide> lambda{};
    std::size_t count = 0;
    auto linearizeWaiting = [&] {
        ColebrookFactors({terms.data(), count}, {lambda.data(), count});
        for (std::size_t l = 0; l < count; ++l)
            StoreConductance(*waiting[l], terms[l], lambda[l] * std::fabs(terms[l].Flow));
        count = 0;
    };
    for (PipeRecord& pipe : pipes) {
        if (pipe.Flow == pipe.LinearizedFlow) continue;
        const PipeTerms pipeTerms = TermsOf(pipe);
        if (!NeedsColebrook(pipeTerms)) {
            StoreConductance(pipe, pipeTerms, LaminarLambdaTimesFlow(pipeTerms));
            continue;
        }
        waiting[count] = &pipe;
        terms[count] = pipeTerms;
        if (++count == SideBySide) linearizeWaiting();
    }
    if (count > 0) linearizeWaiting();
}

}  // namespace tovikal
