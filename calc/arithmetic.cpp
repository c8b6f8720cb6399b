/*
 * Evaluates one operator on two doubles; Divide breaks out of the switch to the final return.
 */
#include "calc/arithmetic.h"

double calc_arithmetic(Operator op, double x, double y) {
    switch (op) {
    case Operator::Add:
        return x + y;
    case Operator::Subtract:
        return x - y;
    case Operator::Multiply:
        return x * y;
    case Operator::Divide:
        break;
    }
    return x / y;
}
