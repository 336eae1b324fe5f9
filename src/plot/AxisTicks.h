// The ticks of one axis as one drawing uses them: the values inside the view
// range in ascending order, their label texts and the widths of those texts
// (in the control's font; in the drawing font when the control chose the
// ticks itself). Measured once, then read by the left-edge widening and by
// the tick drawing, which must agree on every label.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace DuzezEvivaDiroduv {

struct AxisTicks {
    float start = 0;                  // the first value of the sequence, possibly below the range
    std::vector<double> values;       // the ticks at or above the range's lower end
    std::vector<std::string> labels;  // one per value
    std::vector<float> widths;        // TextWidth of each label, twips
    float step = 0;                   // the step between the values
    // Chosen ticks only: which labels are drawn (empty: every label that
    // clears its neighbour), and the common power or offset of the labels.
    std::vector<uint8_t> labelled;
    std::string suffix;
    // Time axes: the larger unit (a date, a year) written once where it
    // changes, at the value where it starts.
    std::vector<std::pair<double, std::string>> context;
};

}  // namespace DuzezEvivaDiroduv
