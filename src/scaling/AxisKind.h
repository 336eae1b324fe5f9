// What an axis type number means to the transforms: linear (0), Time (2,
// linear in seconds relative to the axis's origin), and LogLinear for every
// other value, as stored files may hold any.
#pragma once

#include <cstdint>

#include "DuzezEvivaDiroduv/Enums.h"

namespace DuzezEvivaDiroduv {

inline bool IsTimeAxis(int32_t type) { return type == AxisTypes::Time; }
inline bool IsLinearScale(int32_t type) { return type == AxisTypes::linear || type == AxisTypes::Time; }
inline bool IsLogLinearScale(int32_t type) { return !IsLinearScale(type); }

// A Time axis's view may lie this many of its widths from the axis's origin
// before the origin moves to it: a Single then still resolves about a
// 2^-15th of the view.
constexpr double kTimeOriginFarInWidths = 256;

}  // namespace DuzezEvivaDiroduv
