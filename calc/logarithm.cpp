/*
 * Rounds twice: nearest_log or nearest_exp gives the nearest double, then round_places cuts the
 * decimals.
 */
#include "calc/logarithm.h"

#include "calc/nearest_math.h"
#include "calc/numeric.h"

double calc_logarithm(double x) {
    return round_places(nearest_log(x), ROUNDING_PLACES);
}

double calc_antilogarithm(double x) {
    return round_places(nearest_exp(x), ROUNDING_PLACES);
}
