// The enumerations of the control's interface and the polygon record.
#pragma once

#include <cstdint>

#include "DuzezEvivaDiroduv/runtime/Array.h"

namespace DuzezEvivaDiroduv {

enum ChartTypes : int32_t { Point = 0, Line = 1, Bar = 2 };
// Time: seconds since 1970-01-01 00:00 UTC, drawn linearly with calendar
// ticks; any other value is LogLinear.
enum AxisTypes : int32_t { linear = 0, LogLinear = 1, Time = 2 };
enum BackStyleTypes : int32_t { Transparent = 0, Opaque = 1 };
enum BorderStyleTypes : int32_t { None = 0, Solid = 1 };
enum ZoomXTypes : int32_t { ZoomXLeft = 0, ZoomXCentre = 1, ZoomXRight = 2 };
enum ZoomYTypes : int32_t { ZoomYTop = 0, ZoomyCentre = 1, ZoomYBottom = 2 };

// A host polygon as the hit test keeps it: corner count and the coefficient
// table of the polygon library (indices 1..5 by 1..num_corn + 1).
struct PolygonTest {
    int32_t num_corn = 0;
    Array<double> pol_cof;
};

}  // namespace DuzezEvivaDiroduv
