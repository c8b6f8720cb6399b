/*
 * Computes circle measures from a radius, rounding only the finished product; squaring makes the
 * area ignore the radius's sign.
 */
#include "calc/circle.h"

#include "calc/numeric.h"

double calc_circle_area(double radius) {
    const double square = radius * radius;
    return round_places(square * CIRCLE_AREA_FACTOR, ROUNDING_PLACES);
}

double calc_circumference(double radius) {
    return round_places(radius * CIRCUMFERENCE_FACTOR, ROUNDING_PLACES);
}
