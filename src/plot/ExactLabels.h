// The texts of a labeling's ticks, exact at every magnitude: written from
// the ticks' integer multiples of a power of ten, so no binary rounding
// shows (0.3 never reads 0.30000001) and no label reads "-0". Every label
// has the decimals the step needs. Where plain labels would grow beyond six
// digits the axis takes a common offset (labels that share their leading
// digits) and a common power of ten, written once in a suffix:
//   value = label x 10^power + offset
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plot/NiceLabeling.h"

namespace DuzezEvivaDiroduv {

// Longest plain label, in digits, before the axis writes a common factor.
inline constexpr int kMaxPlainDigits = 6;

struct LabelTexts {
    std::vector<std::string> texts;  // one per tick
    std::string suffix;              // "×10^6", "+1000", "×10^-7 + 0.5"; empty when plain
    int32_t power = 0;
    double offset = 0;
};

LabelTexts FormatLabeling(const Labeling& labeling);

// n x 10^e written with `decimals` digits after the point (at least those
// n x 10^e needs), a minus sign for negative n, never "-0".
std::string DecimalText(int64_t n, int32_t e, int decimals);

}  // namespace DuzezEvivaDiroduv
