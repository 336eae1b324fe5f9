// Per-point marker symbols and marker colours, in bulk from host arrays or
// one point at a time. No error handler: a bad element stops the copy with
// the platform's error, and what was copied before it stays.
#include <algorithm>

#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"

namespace DuzezEvivaDiroduv {

namespace {

// The global index of series `series` of a group whose first series is
// `first`, summed in 64 bits: a sum beyond a Long is out of range, as any
// index past the store is.
int32_t GlobalSeries(int32_t first, int32_t series) {
    const int64_t s = static_cast<int64_t>(first) + series - 1;
    if (s < INT32_MIN || s > INT32_MAX) Raise(ErrorNumber::SubscriptOutOfRange);
    return static_cast<int32_t>(s);
}

}  // namespace

void ControlCore::CopyMarkerRange(const VariantArray& source, int32_t nGroup, int32_t nSeries,
                                   int32_t nPoint, Array<int32_t>& target) {
    int32_t firstSeries = 1, lastSeries = 0, firstPoint = 1, lastPoint = 0;
    if (nGroup < 1) {
        lastSeries = source.UBound(1);
        lastPoint = source.UBound(2);
    } else {
        int32_t f = store.GroupTable.at(nGroup, 1);
        int32_t l = store.GroupTable.at(nGroup, 2);
        firstSeries = f;
        lastSeries = l;
        if (nSeries >= 1) {
            const int64_t s = static_cast<int64_t>(f) + nSeries - 1;
            // A series number beyond the group means the whole group.
            if (s <= l) firstSeries = lastSeries = static_cast<int32_t>(s);
        }
        if (nPoint < 1) {
            lastPoint = source.UBound(2);
        } else {
            firstPoint = lastPoint = nPoint;
        }
    }
    lastSeries = std::min(lastSeries, store.SeriesCount);
    lastPoint = std::min(lastPoint, store.MaxPoints);
    if (firstSeries > lastSeries) return;
    for (int32_t s = firstSeries; s <= lastSeries; ++s)
        for (int32_t j = firstPoint; j <= lastPoint; ++j) target.at(s, j) = CLng(source.at(s, j));
}

void ControlCore::RegisterMarker(const VariantArray& RegMarker, int32_t nGroup, int32_t nSeries,
                                  int32_t nPoint) {
    CopyMarkerRange(RegMarker, nGroup, nSeries, nPoint, store.PointMarkers);
}

void ControlCore::RegisterMarkerColour(const VariantArray& RegMarkerColour, int32_t nGroup,
                                        int32_t nSeries, int32_t nPoint) {
    CopyMarkerRange(RegMarkerColour, nGroup, nSeries, nPoint, store.PointMarkerColours);
}

// Indices are checked only against the store's bounds: a series number past
// its group reaches into the following group, as hosts have relied on.
int32_t ControlCore::PointMarker(int32_t nGroup, int32_t Series, int32_t DataPoint) const {
    const int32_t s = GlobalSeries(store.GroupTable.at(nGroup, 1), Series);
    return store.PointMarkers.at(s, DataPoint);
}

void ControlCore::PointMarker(int32_t nGroup, int32_t Series, int32_t DataPoint, int32_t value) {
    const int32_t s = GlobalSeries(store.GroupTable.at(nGroup, 1), Series);
    store.PointMarkers.at(s, DataPoint) = value;
}

}  // namespace DuzezEvivaDiroduv
