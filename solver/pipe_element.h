// Linearisation of a pipe into a conductance between its two nodes:
// Darcy-Weisbach head loss with the laminar law or Colebrook-White.
#pragma once

#include <span>

#include "network_state.h"

namespace tovikal {

inline constexpr double KinematicViscosity = 1.31e-6;  // m2/s, water at about 10 degC
inline constexpr double LaminarLimit = 2300.0;         // Reynolds number
inline constexpr double ColebrookTolerance = 1e-6;     // change of the friction factor
// Realistic pipes settle in two extrapolated steps; the bound only keeps
// degenerate input from looping for ever.
inline constexpr int MaxColebrookIterations = 100;

// Aitken's extrapolation of three successive friction factors; the plain
// step lambda2 when the extrapolation would divide by zero or would not
// give a positive finite value.
double AitkenStep(double lambda0, double lambda1, double lambda2);

// Darcy friction factor for a Reynolds number, relative to a diameter D [m]
// and roughness k [m]: 64/Re below the laminar limit, else Colebrook-White.
double FrictionFactor(double reynolds, double diameter, double roughness);

// Sets the pipe's Conductance [m2/s] for its working flow.
void LinearizePipe(PipeRecord& pipe);

// Linearises every pipe whose working flow differs from the flow of its
// last linearisation (every pipe the first time); the others keep their
// conductance, which depends on nothing else. The Colebrook iterations of
// several pipes run side by side, each with exactly the arithmetic of
// LinearizePipe.
void LinearizeMovedPipes(std::span<PipeRecord> pipes);

}  // namespace tovikal
