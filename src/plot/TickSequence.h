// The tick values of one axis: start at the step multiple at or below the
// range's lower end and count up by the step to its upper end.
#pragma once

#include <cstdint>
#include <vector>

namespace DuzezEvivaDiroduv {

// A drawing never needs more ticks than this; the bound keeps a step that is
// tiny against the range from stalling the drawing.
inline constexpr int32_t kMaxTicksPerAxis = 10000;

// The first value of the sequence for the range starting at a with step d:
// a itself when a is a whole multiple of d, otherwise the multiple below it.
// A step of 0 raises the platform's division error.
float TickStart(float a, float d);

// The values the tick loop visits that are not below a, in order. The loop
// counts in Singles like the platform's loop; where adding the step no longer
// changes a Single counter it moves on by whole multiples of the step, and it
// stops after kMaxTicksPerAxis values.
std::vector<float> TickValues(float a, float b, float d);

// The step of a LogLinear Y axis: the smallest whole number giving at most 10
// steps over a span of n transformed units.
int32_t LogLinearYStep(int32_t n);

}  // namespace DuzezEvivaDiroduv
