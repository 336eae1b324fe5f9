// The legend column (a sample line and/or marker per series with a legend
// text, then the text) and the title centred over the plot.
#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "plot/PlottingErrors.h"

namespace DuzezEvivaDiroduv {

namespace {

// The texts are measured in the control's font but drawn bold.
constexpr double kBoldWidthFactor = 1.2;
constexpr float kLegendOnlyX = 240;

// A legend of nothing but spaces counts as none, so its series gets no row.
bool HasText(const std::string& legend) {
    return legend.find_first_not_of(' ') != std::string::npos;
}

}  // namespace

// Works in two passes: the first finds the column that fits the widest text and sets
// geo.PlotRightLimit from it, the second draws the rows there. A non-zero LegendOnly uses the
// fixed column and leaves that limit alone.
void ControlCore::DrawLegend(int32_t LegendOnly) {
    try {
        auto step = [](auto&& statement) { SkippingIndexErrors(statement); };
        auto hasEntry = [&](int32_t s) {
            return store.SeriesLegend.Contains(s) && HasText(store.SeriesLegend.at(s));
        };

        int32_t entries = 0;
        for (int32_t s = 1; s <= store.SeriesCount; ++s)
            if (hasEntry(s)) ++entries;
        if (entries == 0) return;

        const double rightEdge =
            site_.Picture(platform::PictureId::Picture_graph).Width() - site_.TwipsPerPixelX();
        float lx = kLegendOnlyX;
        if (LegendOnly == 0) {
            lx = static_cast<float>(rightEdge);
            for (int32_t s = 1; s <= store.SeriesCount; ++s) {
                if (!hasEntry(s)) continue;
                const std::string& legend = store.SeriesLegend.at(s);
                // Readers of a metafile set the text in their own copy of the
                // face: it gets at least the room they will give it.
                const double room = RoomForText(kBoldWidthFactor * site_.TextWidth(legend), legend, dev.FontSpec.weight);
                // The text is drawn at lx + 120, so of these 180 units 60 remain to the right of
                // the widest one.
                float x = static_cast<float>(rightEdge - (room + 180));
                if (lx > x) lx = x;
            }
            geo.PlotRightLimit = ToLong(static_cast<double>(lx) - 180);
        }

        const float h = site_.TextHeight("X");
        float y = h + 120;
        const int64_t ms = cfg.MarkerSize;
        // Half the sample line's length: marker size 30 gives 90, while sizes up to 15 give 60.
        const float half = 2 * ms > 30 ? static_cast<float>(ToLong(3.0 * static_cast<double>(ms))) : 60.0f;

        for (int32_t s = 1; s <= store.SeriesCount; ++s) {
            if (!hasEntry(s)) continue;
            y = y + h + 120;
            const float sampleY = static_cast<float>(y - h / 2.0);
            // Column 0 of YData can override the chart type for one series; a subscript error
            // leaves tag at 0, which overrides nothing.
            double tag = 0;
            step([&] { tag = store.YData.at(s, 0); });
            // Tag -1 gives a marker alone, -2 a line alone and -3 both, whatever the chart type.
            const bool lineSample = (cfg.ChartType == Line && tag != -1) || tag <= -2;
            const bool markerKind = ((cfg.ChartType == Line && cfg.PlotPoints) || cfg.ChartType == Point ||
                                     tag == -3 || tag == -1) &&
                                    tag != -2;
            // Line, marker and text are separate steps, so a missing colour or weight costs the
            // row only its line.
            step([&] {
                if (lineSample)
                    DeviceLine(lx - half, sampleY, lx + half, sampleY, store.SeriesColour.at(s),
                               store.SeriesLineWeight.at(s));
            });
            step([&] {
                // The first point's marker stands for the whole series; this return leaves only
                // the step, and the text still follows.
                if (!markerKind || store.PointMarkers.at(s, 1) == 0) return;
                int32_t colour = store.PointMarkerColours.at(s, 1);
                // A negative marker colour means the series' own colour.
                if (colour < 0) colour = store.SeriesColour.at(s);
                PlotMarker(lx, sampleY, store.PointMarkers.at(s, 1), colour);
            });
            step([&] { DeviceText(0, lx + 120, y - 30, store.SeriesLegend.at(s)); });
        }
    } catch (...) {
        RaiseAsPlottingError("legend", false);
    }
}

void ControlCore::DrawTitle(float text_angle) {
    const double w = site_.TextWidth(cfg.Title);
    const float h = site_.TextHeight(cfg.Title);
    // Centres on the middle of PlotRect[1] and PlotRect[2], widening the measured width by 1.15:
    // for 500 and 4500 with w = 1000, x is 2500 - 575 = 1925.
    const float x = static_cast<float>((static_cast<double>(geo.PlotRect[1]) + geo.PlotRect[2]) / 2 -
                                       1.15 * w / 2);
    DeviceText(text_angle, x, h, cfg.Title);
}

}  // namespace DuzezEvivaDiroduv
