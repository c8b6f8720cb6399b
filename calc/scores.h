#pragma once

#include <span>
#include <variant>
#include <vector>

// Result of one contestant: the N highest and N lowest marks dropped.
struct TrimmedScores {
    std::vector<float> sorted; // every mark, ascending
    std::vector<float> kept;   // the marks that count, ascending
    float sum = 0;             // accumulated in single precision, mark by mark
    double average = 0;        // sum / (count - 2N), rounded to three places
};

enum class ScoreRefusal {
    NegativeDrop,   // N below zero
    TooManyDropped, // count - 2N not above the tolerance (also for a NaN N)
};

// N is not rounded to a whole number: a fractional N keeps trunc(count - 2N) marks starting at
// the whole part of N and divides by the unrounded count - 2N. A negative N is refused before
// anything else, so no position outside the marks is ever read.
std::variant<TrimmedScores, ScoreRefusal> calc_trimmed_scores(std::span<const float> marks,
                                                              double drop);

// x rounded to the nearest single-precision value; beyond its range it becomes an infinity.
float nearest_single(double x);
