#pragma once

// Angles in degrees; each value rounded to three places.
double calc_sine(double degrees);
double calc_cosine(double degrees);
double calc_tangent(double degrees);
// 1 / tan, without a test for a zero tangent.
double calc_cotangent(double degrees);
