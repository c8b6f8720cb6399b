#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

// A broken property is a finding: say which one and abort, so that libFuzzer keeps the input.
// The description is built only on failure.
template <typename Describe> void require(bool holds, Describe describe) {
    if (holds)
        return;
    const std::string what = describe();
    std::fprintf(stderr, "property broken: %s\n", what.c_str());
    std::abort();
}

// Equal values, or NaN on both sides.
template <typename Float> bool same_value(Float a, Float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}
