#include "calc/arithmetic.h"

double calc_arithmetic(Operator op, double x, double y) {
    switch (op) {
    case Operator::add:
        return x + y;
    case Operator::subtract:
        return x - y;
    case Operator::multiply:
        return x * y;
    case Operator::divide:
        break;
    }
    return x / y;
}
