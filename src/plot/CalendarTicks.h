// Choosing the ticks of a time axis: steps of the calendar (1 us ... 30 s,
// 1 ... 30 min, 1 ... 12 h, days, weeks from Mondays, months, quarters,
// years, decades and beyond) whose ticks fall on boundaries of a zone's
// local clock: whole seconds and minutes, local whole hours across a
// daylight-saving change (an hour the clocks skip has no tick, one they
// repeat has two), local midnights, the first of a month, January 1. Of the
// steps whose labels do not collide, the one whose count comes nearest a
// target the axis length sets, as linear axes choose theirs. Pure: the
// caller measures the texts.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plot/TimeLabels.h"
#include "plot/ZoneRules.h"

namespace DuzezEvivaDiroduv {

struct TimeTickGoal {
    double low = 0, high = 1;        // the view in seconds since 1970-01-01 UTC, low < high
    double length = 0;               // the axis length in twips
    bool horizontal = true;          // labels side by side (true) or stacked
    const ZoneRules* zone = nullptr;  // the clock the labels read
    std::function<double(const std::string&)> textWidth;  // twips; needed on a horizontal axis
    double textHeight = 0;                                // twips
};

struct TimeTicks {
    std::vector<double> values;       // epoch seconds, ascending, all within [low, high]
    std::vector<std::string> labels;  // one per value
    // The larger unit at the first tick and at each tick where it changes:
    // (that tick's value, its text). On a horizontal axis these texts clear
    // one another when each is drawn centred on or starting at its tick; the
    // first tick's is left out when the first change follows too closely.
    std::vector<std::pair<double, std::string>> context;
    double nominalStep = 0;  // seconds; a month counts 30.436875 days, a year 365.2425
    std::string unit;        // TimeUnitName of the step's unit
};

// The ticks of the view, 3 to 12 of them where the length allows and at
// worst one or two on a short axis; none when the goal is not valid (no zone,
// limits not finite or not increasing, no length, no text measure on a
// horizontal axis), lies outside the years 1 to 9999, or is too narrow for
// any step (below a microsecond).
std::optional<TimeTicks> ChooseTimeTicks(const TimeTickGoal& goal);

// Ticks at whole multiples of a step the host fixed (seconds), counted on the
// local clock at the view's start, labelled in the step's unit; none for a
// step that is not positive or would give more than `most` ticks.
std::optional<TimeTicks> FixedTimeTicks(double low, double high, double step, const ZoneRules& zone,
                                        size_t most = 1000);

}  // namespace DuzezEvivaDiroduv
