/*
 * Delegates to the library square root, which keeps negative zero as it is.
 */
#include "calc/square_root.h"

#include <cmath>

double calc_square_root(double x) {
    return std::sqrt(x);
}
