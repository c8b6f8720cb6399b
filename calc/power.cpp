#include "calc/power.h"

#include <cmath>

double calc_power(double base, double exponent) {
    return std::pow(base, exponent);
}
