/*
 * Checks the scientific routines from both ends: display text for typed text, and exact doubles
 * for chosen inputs. The first table sends text through text_to_number, a routine and
 * number_to_text. The second calls each routine beside its unrounded counterpart, so a wrong digit
 * can be traced either to the function value or to the three-place rounding. The remaining tests
 * fix the effect of the shortened pi near poles and zeros, and show that inputs reach the formulas
 * unrounded. The tests share no state and can run in any order.
 */
#include "calc/circle.h"
#include "calc/logarithm.h"
#include "calc/nearest_math.h"
#include "calc/numeric.h"
#include "calc/square_root.h"
#include "calc/trigonometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct FunctionCase {
    const char* name;
    double (*function)(double);
    const char* input;
    const char* expected;
};

// Each row follows a window click: text in, number_to_text of the routine's value out.
TEST(ScientificRoutines, FieldTextGivesResultText) {
    // An empty field counts as 0, which is why cosine gives 1, cotangent infinity and logarithm
    // negative infinity for it. The sign of zero survives parsing: "-0" turns the cotangent into
    // negative infinity. The square root is shown with all its digits, while the other routines
    // round to three places. The circle rows rest on 3.14, not on the longer pi of the angles, and
    // a negative radius loses its sign in the area but keeps it in the circumference.
    const FunctionCase cases[] = {
        {"square root", calc_square_root, "", "0"},
        {"square root", calc_square_root, "16", "4"},
        {"square root", calc_square_root, "2", "1.4142135623730951"},
        {"square root", calc_square_root, "0.25", "0.5"},
        {"square root", calc_square_root, "-1", "非数字"},
        {"square root", calc_square_root, "1e999", "无穷大"},
        {"sine", calc_sine, "", "0"},
        {"sine", calc_sine, "30", "0.5"},
        {"sine", calc_sine, "90", "1"},
        {"sine", calc_sine, "180", "0"},
        {"sine", calc_sine, "-30", "-0.5"},
        {"sine", calc_sine, "270", "-1"},
        {"sine", calc_sine, "45", "0.707"},
        {"cosine", calc_cosine, "", "1"},
        {"cosine", calc_cosine, "60", "0.5"},
        {"cosine", calc_cosine, "90", "0"},
        {"cosine", calc_cosine, "180", "-1"},
        {"cosine", calc_cosine, "270", "0"},
        {"tangent", calc_tangent, "", "0"},
        {"tangent", calc_tangent, "45", "1"},
        {"tangent", calc_tangent, "-45", "-1"},
        {"tangent", calc_tangent, "60", "1.732"},
        // Near a pole the last digits show how degrees become radians: the product with
        // 3.1415926535 first, then the quotient by 180. Dividing first gives 1310198794.977.
        {"tangent", calc_tangent, "1530", "1310204893.668"},
        {"cotangent", calc_cotangent, "45", "1"},
        {"cotangent", calc_cotangent, "90", "0"},
        {"cotangent", calc_cotangent, "", "无穷大"},
        {"cotangent", calc_cotangent, "-0", "-无穷大"},
        {"cotangent", calc_cotangent, "30", "1.732"},
        {"cotangent", calc_cotangent, "3060", "-655102446.834"},
        {"logarithm", calc_logarithm, "10", "2.303"},
        {"logarithm", calc_logarithm, "1", "0"},
        {"logarithm", calc_logarithm, "100", "4.605"},
        {"logarithm", calc_logarithm, "", "-无穷大"},
        {"logarithm", calc_logarithm, "-1", "非数字"},
        {"antilogarithm", calc_antilogarithm, "", "1"},
        {"antilogarithm", calc_antilogarithm, "1", "2.718"},
        {"antilogarithm", calc_antilogarithm, "2", "7.389"},
        {"antilogarithm", calc_antilogarithm, "-1", "0.368"},
        {"antilogarithm", calc_antilogarithm, "1000", "无穷大"},
        {"antilogarithm", calc_antilogarithm, "-1000", "0"},
        {"circle area", calc_circle_area, "", "0"},
        {"circle area", calc_circle_area, "1", "3.14"},
        {"circle area", calc_circle_area, "10", "314"},
        {"circle area", calc_circle_area, "0.5", "0.785"},
        {"circle area", calc_circle_area, "-2", "12.56"},
        // Where x * 1000 is no longer exact, std::round(x * 1000) / 1000 gives ...048.
        {"circle area", calc_circle_area, "293097.9", "269746030011.047"},
        {"circumference", calc_circumference, "", "0"},
        {"circumference", calc_circumference, "1", "6.28"},
        {"circumference", calc_circumference, "10", "62.8"},
        {"circumference", calc_circumference, "0.5", "3.14"},
        {"circumference", calc_circumference, "-2", "-12.56"},
        // 0.0375 * 6.28 lies just below 0.2355: std::round(x * 1000) / 1000 gives 0.236.
        {"circumference", calc_circumference, "0.0375", "0.235"},
    };
    for (const auto& c : cases) {
        // The comparison is made on text, so it covers parsing and formatting as well as the
        // routine. The streamed name and input identify the row, since all rows share one test.
        EXPECT_EQ(number_to_text(c.function(text_to_number(c.input))), c.expected)
            << c.name << " of \"" << c.input << '"';
    }
}

// This and the next three helpers give the value before three-place rounding. They use the same
// degrees_to_radians as the angle tests below, because a different conversion would shift the last
// bits that the boundary table compares.
double sine_of_degrees(double d) {
    return nearest_sin(degrees_to_radians(d));
}
double cosine_of_degrees(double d) {
    return nearest_cos(degrees_to_radians(d));
}
double tangent_of_degrees(double d) {
    return nearest_tan(degrees_to_radians(d));
}
// Two roundings happen here, first of the tangent and then of the quotient, so the result need not
// be the double nearest the true cotangent. The table's expected values follow this same order.
double cotangent_of_degrees(double d) {
    return 1.0 / nearest_tan(degrees_to_radians(d));
}

// Inputs whose value, as a double, is a neighbour of a three-place rounding boundary: a C library
// one unit off in the last place would show another third decimal. Each row gives the exact
// value (mpmath at 400 bits, after "="), the double nearest to it, which the window rounds, and
// the rounded result. For the cotangent "=" is 1 / (the double nearest the tangent), exactly.
TEST(ScientificRoutines, ThreePlacesNextToRoundingBoundaries) {
    const struct {
        const char* name;
        // The routine under test, with rounding to three places.
        double (*routine)(double);
        // The same function without that rounding. Logarithm and exponential rows name nearest_log
        // and nearest_exp directly, as they need no angle conversion.
        double (*value)(double);
        // Written with enough digits to select one particular double; dropping the last ones could
        // move the input to a neighbour and across the boundary.
        double input;
        // Hexadecimal literals fix every bit. The first two sine rows end in 6a and 6b, adjacent
        // doubles on either side of 0.5005, and so round to 0.5 and 0.501.
        double value_expected;
        double expected;
    } cases[] = {
        // = 0.50049999999999994010
        {"sine", calc_sine, sine_of_degrees, 30.033085251550336, 0x1.004189374bc6ap-1, 0.5},
        // = 0.50050000000000003622
        {"sine", calc_sine, sine_of_degrees, 30.033085251550339, 0x1.004189374bc6bp-1, 0.501},
        // = -0.70749999999999999907, but the nearest double lies beyond -0.7075
        {"sine", calc_sine, sine_of_degrees, -45.031870785215439, -0x1.6a3d70a3d70a4p-1, -0.708},
        // = 0.86649999999999997473
        {"cosine", calc_cosine, cosine_of_degrees, 29.945570493173921, 0x1.bba5e353f7cedp-1, 0.866},
        // = 0.86650000000000003015
        {"cosine", calc_cosine, cosine_of_degrees, 29.945570493173918, 0x1.bba5e353f7ceep-1, 0.867},
        // = 1.00049999999999998053
        {"tangent", calc_tangent, tangent_of_degrees, 45.014320365775482, 0x1.0020c49ba5e35p+0,
         1.0},
        // = 1.00050000000000020268
        {"tangent", calc_tangent, tangent_of_degrees, 45.01432036577549, 0x1.0020c49ba5e36p+0,
         1.001},
        // = 2.14449999999999964037
        {"cotangent", calc_cotangent, cotangent_of_degrees, 25.000070821114534,
         0x1.127ef9db22d0ep+1, 2.144},
        // = 2.14450000000000015095
        {"cotangent", calc_cotangent, cotangent_of_degrees, 25.00007082111453, 0x1.127ef9db22d0fp+1,
         2.145},
        // = 2.30249999999999987707
        {"logarithm", calc_logarithm, nearest_log, 9.9991491062626032, 0x1.26b851eb851ebp+1, 2.302},
        // = 2.30250000000000023237
        {"logarithm", calc_logarithm, nearest_log, 9.9991491062626068, 0x1.26b851eb851ecp+1, 2.303},
        // = -0.69350000000000000966
        {"logarithm", calc_logarithm, nearest_log, 0.49982362139670233, -0x1.63126e978d4fep-1,
         -0.694},
        // = -0.69349999999999989860
        {"logarithm", calc_logarithm, nearest_log, 0.49982362139670239, -0x1.63126e978d4fdp-1,
         -0.693},
        // = 2.71849999999999950080
        {"antilogarithm", calc_antilogarithm, nearest_exp, 1.0000802576038381, 0x1.5bf7ced916872p+1,
         2.718},
        // = 2.71850000000000010442
        {"antilogarithm", calc_antilogarithm, nearest_exp, 1.0000802576038383, 0x1.5bf7ced916873p+1,
         2.719},
        // = 1000.00050000000004383, but the nearest double lies below 1000.0005
        {"antilogarithm", calc_antilogarithm, nearest_exp, 6.9077557789820121, 0x1.f40010624dd2fp+9,
         1000.0},
    };
    for (const auto& c : cases) {
        // Exact equality is intended in both checks, since a tolerance would hide the one-unit
        // difference these rows look for. If only the second check fails, the rounding is at fault
        // and not the function.
        EXPECT_EQ(c.value(c.input), c.value_expected) << c.name << " of " << c.input;
        EXPECT_EQ(c.routine(c.input), c.expected) << c.name << " of " << c.input;
    }
}

// With pi taken as 3.1415926535 the tangent never reaches its poles exactly.
TEST(ScientificRoutines, TangentPolesAreLargeFiniteNumbers) {
    // The short pi is about 8.98e-11 too small, so 90 degrees lands about 4.49e-11 below the pole.
    // The tangent there is about 1 / 4.49e-11 = 2.227e10, positive because the angle has not
    // passed the pole.
    const double tangent_90 = calc_tangent(90.0);
    EXPECT_TRUE(std::isfinite(tangent_90));
    EXPECT_NEAR(tangent_90, 2.227e10, 0.001e10);

    // At 180 degrees the whole shortfall counts: the tangent is about -8.98e-11, and its
    // reciprocal about -1.114e10.
    const double cotangent_180 = calc_cotangent(180.0);
    EXPECT_TRUE(std::isfinite(cotangent_180));
    EXPECT_NEAR(cotangent_180, -1.114e10, 0.001e10);
}

TEST(ScientificRoutines, AnglesUseTheShortPiBeforeRounding) {
    // The standard functions are applied to the converted angle because calc_cosine and calc_sine
    // would round these tiny values to 0 and hide which pi was used.
    EXPECT_NEAR(std::cos(degrees_to_radians(90.0)), 4.49e-11, 0.01e-11);
    EXPECT_NEAR(std::sin(degrees_to_radians(180.0)), 8.98e-11, 0.01e-11);
    // The angle is short by about 1.5e-11, which the slope cos(30°) = 0.866 turns into 1.3e-11
    // below one half. The tolerance of 1e-12 is narrow enough to reject exactly 0.5.
    EXPECT_NEAR(std::sin(degrees_to_radians(30.0)), 0.499999999987, 1e-12);
    EXPECT_NEAR(std::cos(degrees_to_radians(270.0)), -1.35e-10, 0.01e-10);
}

// Only the function's value is rounded, never the input.
TEST(ScientificRoutines, InputIsNotRounded) {
    // 3.14 * 1.0006 * 1.0006 is about 3.1438, giving 3.144. Rounding the radius to 1.001 first
    // would give 3.146.
    EXPECT_EQ(calc_circle_area(1.0006), 3.144);
    // 6.28 * 0.0004 = 0.002512 rounds to 0.003, while a radius rounded first would be 0.
    EXPECT_EQ(calc_circumference(0.0004), 0.003);
    // The sines are about 0.000499 and 0.000501, on either side of the 0.0005 boundary. Rounded
    // first, both inputs would become 0.029 and give the same answer.
    EXPECT_EQ(calc_sine(0.0286), 0.0);
    EXPECT_EQ(calc_sine(0.0287), 0.001);
}

} // namespace
