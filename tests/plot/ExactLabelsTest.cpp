// Tick labels written from exact multiples, and the choice among labelings.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plot/ExactLabels.h"
#include "plot/NiceLabeling.h"

namespace DuzezEvivaDiroduv {
namespace {

// Tests the two stages of axis labelling on their own. FormatLabeling gets hand-built labelings,
// so its texts do not depend on how ChooseLabeling picks a step and the multiples of it that fit a
// range. The texts are compared literally, then read back as numbers to show that they still stand
// for the tick values.
TEST(ExactLabels, TextsCommonFactorsAndReadBack) {
    struct Case {
        const char* name;
        // First multiple, tick count, then the step as mantissa and power of ten: {-2, 5, 5, -1}
        // starts at -2 x 0.5 = -1.0 and takes five ticks to 1.0.
        Labeling l;
        std::vector<std::string> texts;
        // The UTF-8 multiplication sign has its own literal below, since its hex escape would
        // otherwise swallow the digits of "10".
        const char* suffix;
    } cases[] = {
        {"five decimals, no cap", {0, 6, 2, -5}, {"0.00000", "0.00002", "0.00004", "0.00006", "0.00008", "0.00010"}, ""},
        {"no binary noise", {3, 4, 1, -1}, {"0.3", "0.4", "0.5", "0.6"}, ""},
        {"through zero, never -0", {-2, 5, 5, -1}, {"-1.0", "-0.5", "0.0", "0.5", "1.0"}, ""},
        {"steps of 2.5", {0, 5, 25, -2}, {"0.00", "0.25", "0.50", "0.75", "1.00"}, ""},
        {"six digits stay plain", {0, 3, 5, 4}, {"0", "50000", "100000"}, ""},
        {"seven take a power", {0, 3, 5, 5}, {"0.0", "0.5", "1.0"}, "\xC3\x97" "10^6"},
        {"large: a power of ten", {0, 6, 2, 7}, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}, "\xC3\x97" "10^8"},
        {"small: a power of ten", {1, 6, 2, -7}, {"0.2", "0.4", "0.6", "0.8", "1.0", "1.2"}, "\xC3\x97" "10^-6"},
        {"negative powers below zero", {-1, 3, 2, -7}, {"-2", "0", "2"}, "\xC3\x97" "10^-7"},
        {"far from zero: an offset", {500000, 6, 2, -3}, {"0.000", "0.002", "0.004", "0.006", "0.008", "0.010"}, "+1000"},
        {"a round number among the ticks is the offset", {9999998, 5, 1, -4},
         {"-0.0002", "-0.0001", "0.0000", "0.0001", "0.0002"}, "+1000"},
        {"negative offset", {-500005, 6, 2, -3}, {"-0.010", "-0.008", "-0.006", "-0.004", "-0.002", "0.000"}, "-1000"},
        {"offset and power", {25000000, 7, 2, -8}, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0", "1.2"},
         "\xC3\x97" "10^-7 + 0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LabelTexts t = FormatLabeling(c.l);
        EXPECT_EQ(t.texts, c.texts);
        EXPECT_EQ(t.suffix, c.suffix);
        for (int32_t i = 0; i < c.l.count; ++i) {
            // The power applies before the offset: "0.2" with 10^-7 and 0.5 reads 0.50000002.
            const double read = std::stod(t.texts[i]) * std::pow(10.0, t.power) + t.offset;
            EXPECT_NEAR(read, c.l.Value(i), c.l.Step() * 1e-6) << t.texts[i];
        }
    }
}

TEST(ExactLabels, DecimalTextPadsAndSigns) {
    EXPECT_EQ(DecimalText(5, -3, 3), "0.005");
    EXPECT_EQ(DecimalText(-5, -3, 4), "-0.0050");
    EXPECT_EQ(DecimalText(0, -2, 2), "0.00");
    // A positive exponent appends zeros, but zero itself stays a single digit.
    EXPECT_EQ(DecimalText(12, 3, 0), "12000");
    EXPECT_EQ(DecimalText(0, 3, 0), "0");
}

// Steps come from 1, 2, 2.5, 3, 4, 5 times a power of ten, every tick lies
// in the range and zero is taken where it is in range.
TEST(NiceLabeling, StepsAreNiceTicksInsideTheRange) {
    struct Case {
        // The target is a wish, not an exact count: -2.5 to 2.5 asks for 6, yet step 1 fits only
        // the five ticks -2 to 2.
        double low, high, target;
        double step;
    } cases[] = {
        {0, 1e6, 6, 2e5}, {0, 10, 6, 2}, {-2.5, 2.5, 6, 1}, {0, 1, 11, 0.1}, {-0.7, 0.1, 9, 0.1},
        {2.7e7, 1.1e8, 9, 1e7}, {0, 0.001, 6, 0.0002},
    };
    for (const auto& c : cases) {
        LabelingGoal goal;
        goal.low = c.low;
        goal.high = c.high;
        goal.targetCount = c.target;
        const auto l = ChooseLabeling(goal);
        ASSERT_TRUE(l) << c.low << ".." << c.high;
        EXPECT_NEAR(l->Step(), c.step, c.step * 1e-9) << c.low << ".." << c.high;
        // The slack of a thousandth of a step absorbs rounding in an end tick.
        EXPECT_GE(l->Value(0), c.low - l->Step() * 1e-3);
        EXPECT_LE(l->Value(l->count - 1), c.high + l->Step() * 1e-3);
        if (c.low <= 0 && c.high >= 0) {
            // Tested on whole multiples, so no tolerance is needed.
            EXPECT_TRUE(l->first <= 0 && l->first + l->count > 0) << "zero labelled";
        }
    }
}

TEST(NiceLabeling, LegibilityRulesOutCrowdedCandidates) {
    LabelingGoal goal;
    goal.low = 0;
    goal.high = 100;
    goal.targetCount = 11;
    // Steps of 10 would meet the target with 11 labels; this limit forces a coarser step, such as
    // 30 or 50.
    goal.legible = [](const Labeling& l) { return l.count <= 4; };
    const auto l = ChooseLabeling(goal);
    ASSERT_TRUE(l);
    EXPECT_LE(l->count, 4);
    EXPECT_GE(l->count, 3);
    // With every candidate refused the result is empty, not a crowded fallback.
    goal.legible = [](const Labeling&) { return false; };
    EXPECT_FALSE(ChooseLabeling(goal));
    // Removes the refusal, so that the failures below come from the range alone: empty, reversed,
    // infinite or NaN.
    goal.legible = nullptr;
    for (auto [low, high] : {std::pair{1.0, 1.0}, {2.0, 1.0}, {0.0, INFINITY}, {NAN, 1.0}}) {
        goal.low = low;
        goal.high = high;
        EXPECT_FALSE(ChooseLabeling(goal)) << low << ".." << high;
    }
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
