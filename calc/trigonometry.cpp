#include "calc/trigonometry.h"

#include "calc/numeric.h"

#include <cmath>

namespace {
constexpr std::int32_t PLACES = 3;
}

double calc_sine(double degrees) {
    return round_places(std::sin(degrees_to_radians(degrees)), PLACES);
}

double calc_cosine(double degrees) {
    return round_places(std::cos(degrees_to_radians(degrees)), PLACES);
}

double calc_tangent(double degrees) {
    return round_places(std::tan(degrees_to_radians(degrees)), PLACES);
}

double calc_cotangent(double degrees) {
    const double tangent = std::tan(degrees_to_radians(degrees));
    return round_places(1.0 / tangent, PLACES);
}
