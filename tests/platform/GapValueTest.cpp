// The gap value the hosts give DataNull: the preferred one when no value
// comes within 0.2 of it, else the first free of a few candidates; never
// one a value is near.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/qt/SeriesDefaults.h"

namespace DuzezEvivaDiroduv::qt {
namespace {

float GapFor(const std::vector<double>& values, float preferred) {
    return FreeGapValue([&](auto&& take) { for (double v : values) take(v); }, preferred);
}

TEST(GapValue, PreferredThenCandidatesThenBetweenValues) {
    struct Case {
        const char* what;
        std::vector<double> values;
        float preferred, expected;
    };
    // Below the least value, as the Single it is stored as, even where that is far from the Double.
    const std::vector<double> extreme = {-9999, -99999, -0.99e30, 3.4e38, 1, 2};
    const Case cases[] = {
        {"no values", {}, -9999, -9999},
        {"none near", {1, 2, 3}, -9999, -9999},
        {"one 0.15 away is near", {-9998.85, 1}, -9999, -99999},
        {"one 0.3 away is not", {-9998.7, 1}, -9999, -9999},
        {"both fixed candidates taken", {-9999, -99999, 10}, -9999, -100999},
        {"at the ends of the range", extreme, -9999, static_cast<float>(-0.99e30 - 1000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float gap = GapFor(c.values, c.preferred);
        EXPECT_FLOAT_EQ(gap, c.expected);
        for (double v : c.values) EXPECT_GT(std::fabs(v - gap), 0.2) << v;
    }
}

}  // namespace
}  // namespace DuzezEvivaDiroduv::qt
