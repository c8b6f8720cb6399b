#include "calc/logarithm.h"

#include "calc/nearest_math.h"
#include "calc/numeric.h"

namespace {
constexpr std::int32_t PLACES = 3;
}

double calc_logarithm(double x) {
    return round_places(nearest_log(x), PLACES);
}

double calc_antilogarithm(double x) {
    return round_places(nearest_exp(x), PLACES);
}
