// How many points of a group a drawing reads: the group's own count, never
// past the store's longest group, so a shorter group does not draw or range
// over the entries that lie beyond its points.
#pragma once

#include <algorithm>

#include "model/ControlCore.h"

namespace DuzezEvivaDiroduv {

inline int32_t PointsOfGroup(const SeriesStore& store, int32_t g) {
    if (!store.GroupTable.Contains(g, 3)) return store.MaxPoints;
    return std::min(store.GroupTable.at(g, 3), store.MaxPoints);
}

}  // namespace DuzezEvivaDiroduv
