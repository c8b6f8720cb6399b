#pragma once

#include "calc/operators.h"

// x op y as one double operation, unrounded; division by zero gives the IEEE infinity or NaN.
double calc_arithmetic(Operator op, double x, double y);
