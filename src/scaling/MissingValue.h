// The rule that makes a Y value a gap: below -1e30, or within 0.1 of the
// host's DataNull. One place for the transform and the fast store path.
#pragma once

#include <cmath>

namespace DuzezEvivaDiroduv {

inline bool IsMissingValue(double v, float dataNull) {
    return v < -1e30 || std::fabs(v - static_cast<double>(dataNull)) < 0.1;
}

}  // namespace DuzezEvivaDiroduv
