#include "pipe_element.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "solver_test_support.h"

namespace tovikal {
namespace {

double ConductanceOf(PipeRecord pipe) {
    LinearizePipe(pipe);
    return pipe.Conductance;
}

PipeRecord Pipe100(double flow, double length = 100, double roughness = 0.1) {
    return test::MakePipe(0, 1, length, 100, roughness, flow);
}

TEST(PipeElement, TurbulentWorkedExample) {
    // 10 l/s in 100 m of DN 100, ks 0.1 mm: Re about 97196.72
    const double reynolds = 1.273277 * 0.1 / KinematicViscosity;
    EXPECT_NEAR(FrictionFactor(reynolds, 0.1, 0.0001), 0.0222258, 5e-8);
    const double conductance = ConductanceOf(Pipe100(10));
    EXPECT_NEAR(conductance, 5.44529e-3, 5e-9);
    EXPECT_NEAR(0.010 / conductance, 1.8364, 5e-5);  // head loss at 10 l/s
}

TEST(PipeElement, LaminarWorkedExample) {
    EXPECT_NEAR(FrictionFactor(971.967, 0.1, 0.0001), 0.0658458, 1e-7);
    EXPECT_NEAR(ConductanceOf(Pipe100(0.1)), 0.183802, 5e-7);
}

TEST(PipeElement, LaminarLimitBelongsToColebrook) {
    const double atLimit = FrictionFactor(LaminarLimit, 0.1, 0.0001);
    const double below = FrictionFactor(std::nextafter(LaminarLimit, 0.0), 0.1, 0.0001);
    EXPECT_NEAR(below, 64.0 / LaminarLimit, 1e-15);
    EXPECT_GT(std::fabs(atLimit - 64.0 / LaminarLimit), 1e-3);  // Colebrook gives about 0.05
}

TEST(PipeElement, ConductanceRules) {
    const double base = ConductanceOf(Pipe100(10));
    EXPECT_EQ(ConductanceOf(Pipe100(-10)), base);                  // direction does not matter
    EXPECT_NEAR(ConductanceOf(Pipe100(10, 200)), base / 2, 1e-15);  // twice as long, half the conductance
    // laminar: independent of the flow
    EXPECT_NEAR(ConductanceOf(Pipe100(0.1)), ConductanceOf(Pipe100(0.05)), 1e-12);
    // smooth pipe: finite and larger than the rough one
    const double smooth = ConductanceOf(Pipe100(10, 100, 0));
    EXPECT_TRUE(std::isfinite(smooth));
    EXPECT_GT(smooth, base);
}

TEST(PipeElement, ZeroFlowGivesTheLaminarConductance) {
    const double atZero = ConductanceOf(Pipe100(0));
    EXPECT_TRUE(std::isfinite(atZero));
    EXPECT_NEAR(atZero, ConductanceOf(Pipe100(0.1)), 1e-12);
}

TEST(PipeElement, AitkenFallsBackToThePlainStep) {
    EXPECT_EQ(AitkenStep(0.02, 0.02, 0.021), 0.021);   // first difference zero
    EXPECT_EQ(AitkenStep(0.5, 0.75, 1.0), 1.0);      // equal differences
    EXPECT_EQ(AitkenStep(0.25, 0.5, 1.0), 1.0);      // extrapolation would give 0
    EXPECT_NEAR(AitkenStep(0.0226442, 0.0222049, 0.0222269), 0.0222258, 5e-7);
}

TEST(PipeElement, AbsurdRoughnessStaysFinite) {
    // Roughness far beyond the diameter breaks the Colebrook logarithm.
    const double conductance = ConductanceOf(test::MakePipe(0, 1, 100, 100, 500, 10));
    EXPECT_TRUE(std::isfinite(conductance));
    EXPECT_GT(conductance, 0);
}

TEST(PipeElement, PipesSideBySideGiveTheirOwnConductancesBitForBit) {
    // Turbulent, laminar, zero-flow and absurd pipes mixed, more than one
    // group of pipes iterated side by side and a group left over.
    std::vector<PipeRecord> pipes;
    for (double flow : {10.0, 0.1, 0.0, 55.5, -3.0, 1e-9, 250.0, 7.0, 0.7, 20.0, 30.0})
        pipes.push_back(test::MakePipe(0, 1, 120, 150, 0.4, flow));
    pipes.push_back(test::MakePipe(0, 1, 100, 100, 500, 10));
    pipes.push_back(test::MakePipe(0, 1, 100, 100, 0, 12));
    std::vector<PipeRecord> alone = pipes;
    for (PipeRecord& pipe : alone) LinearizePipe(pipe);
    LinearizeMovedPipes(pipes);
    for (std::size_t p = 0; p < pipes.size(); ++p) EXPECT_EQ(pipes[p].Conductance, alone[p].Conductance) << p;
}

TEST(PipeElement, OnlyPipesWhoseFlowMovedAreLinearizedAgain) {
    std::vector<PipeRecord> pipes = {Pipe100(10), Pipe100(20)};
    LinearizeMovedPipes(pipes);
    const double second = pipes[1].Conductance;
    pipes[0].Conductance = -1;  // marks a conductance that was not recomputed
    pipes[1].Conductance = -1;
    pipes[1].Flow = 10;
    LinearizeMovedPipes(pipes);
    EXPECT_EQ(pipes[0].Conductance, -1);
    EXPECT_EQ(pipes[1].Conductance, ConductanceOf(Pipe100(10)));
    EXPECT_NE(pipes[1].Conductance, second);
}

}  // namespace
}  // namespace tovikal
