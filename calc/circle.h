#pragma once

// (r * r) * 3.14, rounded to three places.
double calc_circle_area(double radius);
// r * 6.28, rounded to three places; a negative radius gives a negative circumference.
double calc_circumference(double radius);
