// The marker catalogue: 1 to 7 geometric symbols, -1 to -26 the letters A to
// Z, anything else nothing. Symbols scale with MarkerSize (twips) and are
// recorded into a graphics stream by their index, not their geometry.
#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "render/MarkerPolygons.h"
#include "render/PenWidthOverride.h"

namespace DuzezEvivaDiroduv {

namespace {
enum Marker : int32_t {
    FilledSquare = 1,
    HollowSquare = 2,
    DiagonalCross = 3,
    UprightCross = 4,
    Asterisk = 5,
    FilledDiamond = 6,
    HollowDiamond = 7,
    LastLetter = -26,  // "Z"; -1 is "A"
};
constexpr int32_t kNoFill = -1;
// The asterisk keeps the hairline width even when printing thickens pens.
constexpr int32_t kAsteriskWidth = 1;
}  // namespace

void ControlCore::PlotMarker(float x, float y, int32_t marker_ind, int32_t LineColour) {
    if (stream.StreamRecording) {
        AppendRecord({Variant::Integer(11), Variant::Single(x), Variant::Single(y),
                      Variant::Long(marker_ind), Variant::Long(LineColour)});
        return;
    }

    const double px = x, py = y;
    const double ms = cfg.MarkerSize;
    // Positions are worked out in double and handed on as Singles.
    auto S = [](double v) { return ToSingle(v); };
    auto line = [&](double ax, double ay, double bx, double by, int32_t width) {
        DeviceLine(S(ax), S(ay), S(bx), S(by), LineColour, width);
    };
    // One polygon, built in the vertex scratch that DeviceRectangle also uses.
    auto polygon = [&] {
        float xs[4], ys[4];
        render::MarkerCorners(marker_ind, px, py, ms, xs, ys);
        for (int32_t k = 0; k < 4; ++k) {
            dev.RectX.at(k + 1) = xs[k];
            dev.RectY.at(k + 1) = ys[k];
        }
        DevicePolygon(4, dev.RectX, dev.RectY, LineColour, render::MarkerFill(marker_ind, LineColour));
    };

    switch (marker_ind) {
    case FilledSquare:
    case FilledDiamond:
    case HollowDiamond:
        polygon();
        return;
    case HollowSquare: {
        render::PenWidthOverride width(dev.PenSpec, ToLong(2.0 * dev.DefaultPenWidth),
                                       dev.DefaultPenWidth);
        DeviceRectangle(S(px - ms), S(py - ms), S(px + ms), S(py + ms), LineColour, kNoFill);
        return;
    }
    case DiagonalCross: {
        const int32_t width = ToLong(2.0 * dev.DefaultPenWidth);
        line(px - ms, py - ms, px + ms, py + ms, width);
        line(px - ms, py + ms, px + ms, py - ms, width);
        return;
    }
    case UprightCross: {
        const int32_t width = ToLong(2.0 * dev.DefaultPenWidth);
        line(px, py - ms, px, py + ms, width);
        line(px - ms, py, px + ms, py, width);
        return;
    }
    case Asterisk:
        // The far ends of three arms reach one unit further.
        line(px - ms, py - ms, px + ms + 1, py + ms + 1, kAsteriskWidth);
        line(px - ms, py + ms, px + ms + 1, py - ms - 1, kAsteriskWidth);
        line(px, py - ms, px, py + ms + 1, kAsteriskWidth);
        line(px - ms, py, px + ms + 1, py, kAsteriskWidth);
        return;
    default:
        break;
    }

    if (marker_ind <= -1 && marker_ind >= LastLetter) {
        const std::string letter(1, static_cast<char>('A' - marker_ind - 1));
        const double twice = ToLong(2 * ms);
        DeviceText(0, S(px - twice), S(py + 1.5 * ms), letter);
    }
}

}  // namespace DuzezEvivaDiroduv
