// Choosing the ticks of a linear axis: an optimisation over candidate
// labelings in the manner of Talbot, Lin and Hanrahan's extension of
// Wilkinson's algorithm (2010). A labeling is a run of multiples of a step
// q x 10^z with q from a small set of nice numbers; it is scored for
// simplicity (earlier q, zero among the labels), coverage (how much of the
// range the labels span), density (closeness to a target count) and
// legibility (a caller's test that no two labels collide). Pure arithmetic:
// the caller measures the texts.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace DuzezEvivaDiroduv {

// Ticks (first + i) x unit x 10^exponent for i = 0 .. count - 1. The unit
// is 1, 2, 3, 4, 5 or 25; 25 stands for 2.5 with an exponent one lower, so
// every tick value is an integer times a power of ten.
struct Labeling {
    int64_t first = 0;
    int32_t count = 0;
    int32_t unit = 1;
    int32_t exponent = 0;

    double Step() const;
    double Value(int32_t i) const;
    bool operator==(const Labeling&) const = default;
};

struct LabelingGoal {
    double low = 0, high = 1;   // the range; every tick lies within it
    double targetCount = 5;     // how many labels a good density gives
    int32_t minCount = 3, maxCount = 12;
    // Steps below this can never be legible (labels closer than the
    // smallest label allows); they are not tried.
    double leastStep = 0;
    // True when the candidate's labels can all be read (none collide).
    std::function<bool(const Labeling&)> legible;
};

// The best legible labeling of the range, or none when no candidate with a
// count in [minCount, maxCount] is legible (or the range is not finite and
// increasing). Every candidate's legibility is asked only when it could still
// beat the best one found, so the caller's test runs a handful of times.
std::optional<Labeling> ChooseLabeling(const LabelingGoal& goal);

}  // namespace DuzezEvivaDiroduv
