#include "calc/circle.h"

#include "calc/numeric.h"

namespace {
constexpr std::int32_t PLACES = 3;
}

double calc_circle_area(double radius) {
    const double square = radius * radius;
    return round_places(square * CIRCLE_AREA_FACTOR, PLACES);
}

double calc_circumference(double radius) {
    return round_places(radius * CIRCUMFERENCE_FACTOR, PLACES);
}
