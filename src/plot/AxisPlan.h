// What a drawing settles about its axes before it draws them when the
// control chooses ticks or pads ranges: the ticks of both axes and the room
// their common factors (×10^n, offsets) take from the plot.
#pragma once

#include "plot/AxisTicks.h"

namespace DuzezEvivaDiroduv {

struct AxisPlan {
    AxisTicks x, y;
    float topRoom = 0;     // above the plot, for the Y axis's common factor
    float bottomRoom = 0;  // below the X labels, for the X axis's common factor
};

}  // namespace DuzezEvivaDiroduv
