#include "plot/NiceLabeling.h"

#include <cmath>
#include <limits>

namespace DuzezEvivaDiroduv {

namespace {

// The nice numbers in order of preference, as units: 2.5 is 25 a decade down.
struct Nice {
    int32_t unit;
    int32_t shift;  // the exponent of the unit's own decade: 25 is 2.5 x 10^1 -> -1
    double q;
};
constexpr Nice kNice[] = {{1, 0, 1}, {5, 0, 5}, {2, 0, 2}, {25, -1, 2.5}, {4, 0, 4}, {3, 0, 3}};
constexpr int kNiceCount = 6;

// Weights of simplicity, coverage, density and legibility.
constexpr double kWs = 0.25, kWc = 0.2, kWd = 0.5, kWl = 0.05;

// Indices that would not fit an int64 product, or whose doubles lose the
// integer, are out of reach.
constexpr double kLargestIndex = 1e15;

double Simplicity(int i, bool zeroIncluded) {
    return 1.0 - static_cast<double>(i) / (kNiceCount - 1) + (zeroIncluded ? 1.0 : 0.0) - 1.0;
}
double SimplicityMax(int i) { return 1.0 - static_cast<double>(i) / (kNiceCount - 1); }

double Coverage(double low, double high, double lmin, double lmax) {
    const double r = 0.1 * (high - low);
    return 1.0 - 0.5 * ((high - lmax) * (high - lmax) + (low - lmin) * (low - lmin)) / (r * r);
}
// Labels spanning `span` placed as well as they can be inside the range.
double CoverageMax(double low, double high, double span) {
    const double range = high - low;
    if (span >= range) return 1.0;
    const double gap = (range - span) / 2;
    return Coverage(low, high, low + gap, high - gap);
}

double Density(int32_t k, double m, double low, double high, double lmin, double lmax) {
    const double r = (k - 1) / (lmax - lmin);
    const double rt = (m - 1) / (std::max(lmax, high) - std::min(lmin, low));
    return 2.0 - std::max(r / rt, rt / r);
}
double DensityMax(int32_t k, double m) { return k >= m ? 2.0 - (k - 1) / (m - 1) : 1.0; }

}  // namespace

namespace {
// n x 10^e with one rounding: dividing by an exact power of ten where
// multiplying by 10^-k would round twice.
double Scaled(double n, int32_t e) { return e >= 0 ? n * std::pow(10.0, e) : n / std::pow(10.0, -e); }
}  // namespace

double Labeling::Step() const { return Scaled(unit, exponent); }

double Labeling::Value(int32_t i) const { return Scaled(static_cast<double>(first + i) * unit, exponent); }

std::optional<Labeling> ChooseLabeling(const LabelingGoal& goal) {
    const double low = goal.low, high = goal.high;
    if (!std::isfinite(low) || !std::isfinite(high) || !(low < high) || !std::isfinite(high - low))
        return std::nullopt;
    const double range = high - low;
    const double m = std::max(goal.targetCount, 2.0);
    double best = -std::numeric_limits<double>::infinity();
    std::optional<Labeling> chosen;

    for (int i = 0; i < kNiceCount; ++i) {
        const Nice& nice = kNice[i];
        const double sm = SimplicityMax(i);
        if (kWs * sm + kWc + kWd + kWl < best) break;
        for (int32_t k = goal.minCount; k <= goal.maxCount; ++k) {
            const double dm = DensityMax(k, m);
            if (kWs * sm + kWc + kWd * dm + kWl < best) break;
            // The largest decade whose step still lets k labels fit the range.
            const double widest = range / std::max(k - 1, 1) / nice.q;
            int32_t z = static_cast<int32_t>(std::floor(std::log10(widest)));
            // The decade below already covers a tenth of the range at most.
            for (int tries = 0; tries < 2; ++tries, --z) {
                Labeling l;
                l.unit = nice.unit;
                l.exponent = z + nice.shift;
                l.count = k;
                const double step = l.Step();
                if (!(step > 0) || !std::isfinite(step) || step < goal.leastStep) break;
                const double cm = CoverageMax(low, high, step * (k - 1));
                if (kWs * sm + kWc * cm + kWd * dm + kWl < best) break;

                // Inside the range, allowing for limits rounded a hair inwards.
                const double slack = step * 1e-3;
                const double firstLow = std::ceil((low - slack) / step);
                const double firstHigh = std::floor((high + slack) / step) - (k - 1);
                if (std::fabs(firstLow) > kLargestIndex || std::fabs(firstHigh) > kLargestIndex) break;
                for (double f = firstLow; f <= firstHigh; f += 1) {
                    l.first = static_cast<int64_t>(f);
                    const double lmin = l.Value(0), lmax = l.Value(k - 1);
                    const bool zero = l.first <= 0 && l.first + k - 1 >= 0;
                    const double s = Simplicity(i, zero);
                    const double c = Coverage(low, high, lmin, lmax);
                    const double g = k > 1 ? Density(k, m, low, high, lmin, lmax) : 0;
                    const double score = kWs * s + kWc * c + kWd * g + kWl;
                    if (score <= best) continue;
                    if (goal.legible && !goal.legible(l)) continue;
                    best = score;
                    chosen = l;
                }
            }
        }
    }
    return chosen;
}

}  // namespace DuzezEvivaDiroduv
