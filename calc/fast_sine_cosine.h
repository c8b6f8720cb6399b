#pragma once

#include "calc/double_double.h"

// Double-double sine and cosine, the quick first attempt at a correctly rounded result. t is
// reduced with 2/π to 1280 bits, so the rest keeps its precision however far out t lies and
// however close to a multiple of π/2 (no double comes within 2^-61). Relative errors seen
// against 400-bit values: 2^-103 for the sine, the cosine and their quotient alike, far inside
// FAST_RELATIVE_ERROR.
struct SineCosine {
    DoubleDouble sine;
    DoubleDouble cosine;
};

// t finite, |t| at least 2^-27.
SineCosine fast_sine_cosine(double t);
