// Series whose rows hold every point, drawn on a device a block of points
// at a time (LinePointBlock, SquarePointBlock) with the pixels and the
// state that SeriesWalk point by point leaves.
#pragma once

#include <cstdint>

#include "plot/SeriesWalk.h"

namespace DuzezEvivaDiroduv::series {

// A line series with its line batch.
void DrawLineBlocks(ControlCore& c, const SeriesPen& pen, int32_t points, const double* xs, const double* ys,
                    const int32_t* markers, const int32_t* markerColours);
// A point series with its marker batch.
void DrawSquareBlocks(ControlCore& c, const SeriesPen& pen, int32_t points, const double* xs, const double* ys,
                      const int32_t* markers, const int32_t* markerColours);

}  // namespace DuzezEvivaDiroduv::series
