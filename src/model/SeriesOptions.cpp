// Per-series drawing options and the default pen colour cycle.
#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"

namespace DuzezEvivaDiroduv {

namespace {
// Long arithmetic as the platform does it: a sum beyond 32 bits is an
// overflow error, never a wrapped index.
int32_t LongSum(int32_t a, int32_t b) { return ToLong(static_cast<double>(a) + b); }
}  // namespace

void ControlCore::SetSeriesOptions(int32_t nGroup, int32_t Series, int32_t PlotColor,
                                    const std::string& Legend, int32_t iPlotMarker,
                                    int32_t iSelectable, int32_t LineWeight) {
    using platform::MsgBoxButtons;
    if (nGroup < 1 || nGroup > store.GroupCount) {
        site_.MsgBox("The group number is invalid", MsgBoxButtons::OK);
        return;
    }
    int32_t s = LongSum(LongSum(store.GroupTable.at(nGroup, 1), Series), -1);
    bool inGroup = Series >= 1 && s >= 1 && s <= store.SeriesCount && s <= store.GroupTable.at(nGroup, 2);
    if (!inGroup) {
        site_.MsgBox("The series index is invalid", MsgBoxButtons::OK);
        return;
    }
    // Each option has a "not given" value that leaves it as it is.
    if (!Legend.empty()) store.SeriesLegend.at(s) = Legend;
    if (PlotColor >= 0) store.SeriesColour.at(s) = PlotColor;
    if (iPlotMarker != 0) {
        for (int32_t j = 1; j <= store.PointMarkers.UBound(2); ++j) store.PointMarkers.at(s, j) = iPlotMarker;
    }
    if (iSelectable >= 0) store.SeriesSelectable.at(s) = iSelectable == 0 ? 0 : 1;
    if (LineWeight > 0) store.SeriesLineWeight.at(s) = LineWeight;
}

void ControlCore::set_pen_colour(int32_t irpt, int32_t& pcol) {
    static constexpr int32_t kPenColours[16] = {
        16744192,  // red 0, green 127, blue 255
        255,       // red
        65280,     // green
        16711680,  // blue
        16711935,  // magenta
        65535,     // yellow
        16776960,  // cyan
        11730739,  // red 51, green 255, blue 178
        8421504,   // grey
        16711680,  // bright blue
        65280,     // bright green
        16776960,  // bright cyan
        255,       // bright red
        16711935,  // bright magenta
        65535,     // bright yellow
        32767,     // red 255, green 127, blue 0
    };
    int32_t m = irpt % 16;  // keeps the sign of irpt
    if (m < 0) Raise(ErrorNumber::InvalidProcedureCall);
    pcol = kPenColours[m];
}

}  // namespace DuzezEvivaDiroduv
