// Fewer lines and squares for the same pixels, for devices that draw a
// batch as nothing but the union of what its members cover (the device
// queries LinesMayBeJoined and RepeatedPolygonsMayBeDropped). Dense data
// puts hundreds of points into each pixel column; the mapping workers boil
// a block of them down before the drawing thread sees it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "DuzezEvivaDiroduv/platform/DeviceContext.h"

namespace DuzezEvivaDiroduv::render {

// Rewrites segments[0..count) in place into segments that cover the same
// pixels by the one-pixel walk (start pixel in, end pixel out) and answers
// how many there are: the vertical ones of a column that touch or overlap
// become one, those of no length go, the others stay as they are. The last
// segment stays last and as it is, so a device ends at the same position.
size_t JoinColumnRuns(platform::DeviceSegment* segments, size_t count);

// Of the squares flagged drawn (kSquareDrawn) in flags[0..n), given by
// their two corners in corners[2 i] and corners[2 i + 1], leaves the flag
// only on the last of each set of equal ones.
void DropRepeatedSquares(uint8_t* flags, const platform::DevicePoint* corners, size_t n);

}  // namespace DuzezEvivaDiroduv::render
