// The ticks of one axis as one drawing uses them: the values inside the view
// range in ascending order, their label texts and the widths of those texts
// in the control's font. Measured once, then read by the left-edge widening
// and by the tick drawing, which must agree on every label.
#pragma once

#include <string>
#include <vector>

namespace DuzezEvivaDiroduv {

struct AxisTicks {
    float start = 0;                  // the first value of the sequence, possibly below the range
    std::vector<float> values;        // the ticks at or above the range's lower end
    std::vector<std::string> labels;  // one per value
    std::vector<float> widths;        // TextWidth of each label, twips
};

}  // namespace DuzezEvivaDiroduv
