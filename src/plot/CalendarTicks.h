// Placeholder until the calendar tick chooser lands.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plot/ZoneRules.h"

namespace DuzezEvivaDiroduv {

struct TimeTickGoal {
    double low = 0, high = 1;
    double length = 0;
    bool horizontal = true;
    const ZoneRules* zone = nullptr;
    std::function<double(const std::string&)> textWidth;
    double textHeight = 0;
};

struct TimeTicks {
    std::vector<double> values;
    std::vector<std::string> labels;
    std::vector<std::pair<double, std::string>> context;
    double nominalStep = 0;
    std::string unit;
};

inline std::optional<TimeTicks> ChooseTimeTicks(const TimeTickGoal&) { return std::nullopt; }

}  // namespace DuzezEvivaDiroduv
