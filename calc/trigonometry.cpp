/*
 * Converts degrees to radians, evaluates the function to the nearest double and rounds to
 * ROUNDING_PLACES only as the last step.
 */
#include "calc/trigonometry.h"

#include "calc/nearest_math.h"
#include "calc/numeric.h"

double calc_sine(double degrees) {
    return round_places(nearest_sin(degrees_to_radians(degrees)), ROUNDING_PLACES);
}

double calc_cosine(double degrees) {
    return round_places(nearest_cos(degrees_to_radians(degrees)), ROUNDING_PLACES);
}

double calc_tangent(double degrees) {
    return round_places(nearest_tan(degrees_to_radians(degrees)), ROUNDING_PLACES);
}

double calc_cotangent(double degrees) {
    // Kept unrounded for the division. At 0 degrees it is zero, and round_places passes the
    // resulting infinity through unchanged.
    const double tangent = nearest_tan(degrees_to_radians(degrees));
    return round_places(1.0 / tangent, ROUNDING_PLACES);
}
