// One axis as the zoom and pan operations see it: its view and full range,
// whether it is LogLinear, and the transform to and from axis coordinates.
// Lets the X and Y handlers share one body.
#pragma once

#include <cmath>

#include "model/ControlCore.h"
#include "scaling/AxisKind.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"

namespace DuzezEvivaDiroduv::zoom {

// A computed view limit as it is stored: a Single, where a value beyond the
// Single range (or a power that overflowed to infinity) is an overflow (6).
inline float StoreLimit(double v) {
    if (!std::isfinite(v)) Raise(ErrorNumber::Overflow);
    return ToSingle(v);
}

struct ZoomAxis {
    ControlCore& c;
    bool isX;

    float& ViewMin() const { return isX ? c.axes.XViewMin : c.axes.YViewMin; }
    float& ViewMax() const { return isX ? c.axes.XViewMax : c.axes.YViewMax; }
    float FullMin() const { return isX ? c.axes.XFullMin : c.axes.YFullMin; }
    float FullMax() const { return isX ? c.axes.XFullMax : c.axes.YFullMax; }
    bool LogLinear() const { return IsLogLinearScale(isX ? c.axes.XAxisType : c.axes.YAxisType); }

    double Forward(double v) const { return isX ? c.AxisTransformX(v) : c.AxisTransformY(v); }
    double Inverse(double t) const {
        return isX ? ControlCore::InverseTransform(t, c.axes.XBaseLog, c.axes.XAxisCutoff)
                   : ControlCore::InverseTransform(t, c.axes.YBaseLog, c.axes.YAxisCutoff);
    }
    // A data value in the coordinate the view moves in: transformed on a
    // LogLinear axis, the value itself on a linear one; and back, as stored.
    double Coordinate(double v) const { return LogLinear() ? Forward(v) : v; }
    float StoredLimit(double t) const { return StoreLimit(LogLinear() ? Inverse(t) : t); }
    // The narrowest view: a millisecond on a Time axis, else what a Single resolves.
    double LeastWidth() const { return c.IsTimeAxisOf(isX) ? 1e-3 : 0; }
};

inline ZoomAxis XAxisOf(ControlCore& c) { return ZoomAxis{c, true}; }
inline ZoomAxis YAxisOf(ControlCore& c) { return ZoomAxis{c, false}; }

}  // namespace DuzezEvivaDiroduv::zoom
