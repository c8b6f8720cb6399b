#pragma once

#include "tests/calc/rounded_call.h"

// MPFR's correctly rounded value of each function: the double nearest to the exact value (ties
// to even), subnormal results, underflow and overflow included. Special values follow C's
// functions, as MPFR's do.
double mpfr_nearest(const RoundedCall& call);

// How far the exact value lies from the nearest midpoint between two doubles, in units in the
// last place: 0 on a midpoint, 0.5 on a double. Meant for normal results.
double mpfr_midpoint_distance(const RoundedCall& call);

// The double nearest to k · π/2.
double mpfr_nearest_multiple_of_half_pi(double k);
