#include "calc/logarithm.h"

#include "calc/numeric.h"

#include <cmath>

namespace {
constexpr std::int32_t PLACES = 3;
}

double calc_logarithm(double x) {
    return round_places(std::log(x), PLACES);
}

double calc_antilogarithm(double x) {
    return round_places(std::exp(x), PLACES);
}
