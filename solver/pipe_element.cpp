#include "pipe_element.h"

#include <cmath>

namespace tovikal {

namespace {

// The velocity (and so the Reynolds number) is computed with a shorter pi
// than the conductance; both values are part of the results.
constexpr double PiForVelocity = 3.1415;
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

double MoodyStartValue(double reynolds, double diameter, double roughness) {
    return MoodyFactor *
           (std::pow(MoodyRoughnessFactor * roughness / diameter + MoodyReynoldsFactor / reynolds, MoodyExponent) + 1.0);
}

double ColebrookStep(double lambda, double reynolds, double diameter, double roughness) {
    const double y = ColebrookFactor * std::log10(roughness * InverseColebrookRoughnessDivisor / diameter +
                                                  ColebrookReynoldsTerm / reynolds / std::sqrt(lambda));
    return (1.0 / y) * (1.0 / y);
}

bool IsPositiveFinite(double value) { return std::isfinite(value) && value > 0; }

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
    // A Reynolds number that is not a number takes the laminar branch too.
    if (!(reynolds >= LaminarLimit)) return LaminarCoefficient / reynolds;
    const double moody = MoodyStartValue(reynolds, diameter, roughness);
    double lambda = moody;
    double change = 0;
    int iterations = 0;
    do {
        const double lambda1 = ColebrookStep(lambda, reynolds, diameter, roughness);
        const double lambda2 = ColebrookStep(lambda1, reynolds, diameter, roughness);
        const double extrapolated = AitkenStep(lambda, lambda1, lambda2);
        change = extrapolated - lambda;
        lambda = extrapolated;
    } while (std::fabs(change) >= ColebrookTolerance && ++iterations < MaxColebrookIterations);
    // Absurd roughness can drive the Colebrook step out of range; the
    // explicit approximation is then the better answer than no number.
    return IsPositiveFinite(lambda) ? lambda : moody;
}

void LinearizePipe(NetworkState& state, int16_t index) {
    PipeRecord& pipe = state.Pipes[static_cast<std::size_t>(index)];
    const double flow = LitresToCubicMetres * pipe.Flow;          // m3/s
    const double diameter = LitresToCubicMetres * pipe.Diameter;  // mm -> m
    const double roughness = LitresToCubicMetres * pipe.Roughness;
    const double length = pipe.Length;

    const double velocity = std::fabs(flow) / (diameter * diameter * PiForVelocity * 0.25);
    const double reynolds = velocity * diameter * InverseKinematicViscosity;

    // lambda * |Q|; at zero flow the laminar law's limit, which does not
    // depend on the flow, keeps the conductance finite.
    double lambdaTimesFlow = 0;
    if (flow == 0.0) {
        lambdaTimesFlow = LaminarCoefficient * diameter * PiForVelocity * 0.25 / InverseKinematicViscosity;
    } else {
        lambdaTimesFlow = FrictionFactor(reynolds, diameter, roughness) * std::fabs(flow);
    }

    const double area = diameter * diameter * PiForConductance * 0.25;
    const double resistance = lambdaTimesFlow / ((diameter * 2 * Gravity) * area * area);
    pipe.Conductance = (1.0 / resistance) / length;
}

}  // namespace tovikal
