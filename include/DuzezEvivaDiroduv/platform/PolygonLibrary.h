// The polygon library: turns a host polygon into a coefficient table once,
// when it is stored, so that every later mouse click can be tested against
// it cheaply.
//
// The table is a Double array with indices 1..5 by 1..n + 1 for a polygon of
// n corners. Entry n + 1 holds the bounding box, which callers may read:
// (1, n + 1) least x, (2, n + 1) greatest x, (3, n + 1) least y,
// (4, n + 1) greatest y. The other entries belong to the library.
//
// Inside rule of INPOLY:
// - A point whose distance to the outline (any edge, any corner) is at most
//   tolerance x the larger side of the bounding box lies in the polygon. So a
//   point exactly on an edge or a corner is always inside, whatever the
//   tolerance, also on the inner edges of a concave polygon.
// - Any other point lies in the polygon when a ray from it crosses the outline
//   an odd number of times (the even-odd rule, the one the polygon fill uses),
//   which is exact for concave polygons; where a self-intersecting outline
//   overlaps itself twice the overlap counts as outside, as it is painted.
// A table that does not have the shape above, or a corner count below 1,
// contains no point.
#pragma once

#include <cstdint>

#include "DuzezEvivaDiroduv/runtime/Array.h"

namespace DuzezEvivaDiroduv::platform {

// Fills pol_cof (already dimensioned 1..5 by 1..num_corn + 1) from the corners
// x[0..num_corn - 1], y[0..num_corn - 1]. Returns 1, or 0 (table untouched)
// when num_corn is below 1 or the table has another shape. The tolerance is
// accepted for the library's interface; the test takes its own.
int32_t CNVPOL(int32_t num_corn, Array<double>& pol_cof, const float* x, const float* y,
               float tolerance);

// Nonzero when (x, y) lies in the polygon that CNVPOL described in pol_cof.
int32_t INPOLY(float x, float y, int32_t num_corn, const Array<double>& pol_cof, float tolerance);

}  // namespace DuzezEvivaDiroduv::platform
