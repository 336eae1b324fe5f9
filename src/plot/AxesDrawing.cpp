// Ticks, tick labels and the room they need: the Y labels push the plot's
// left edge right, crowded labels are left out while every tick keeps its
// mark.
#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "plot/AxisTicks.h"
#include "plot/TickSequence.h"

namespace DuzezEvivaDiroduv {

namespace {
constexpr int32_t kLabelWeight = 400;  // tick labels are drawn in the normal weight
constexpr float kTickLength = 60;
constexpr float kLabelGap = 60;
// Starting limits beyond the plot's coordinates, so that the first label of either axis passes its
// spacing test.
constexpr float kUnsetLastY = 99999;
constexpr float kUnsetLastX = -99999;
}  // namespace

// Labels share one decimal format derived from the step, and their widths are measured in the
// control's font with RoomForText applied. The labelled list stays empty here, which Labelled
// reads as no selection; PlanAxes may fill it in and replace the widths afterwards.
AxisTicks ControlCore::ComputeAxisTicks(float first, float last, float step, int32_t axisType,
                                         float cutoff, float base) const {
    AxisTicks ticks;
    ticks.start = TickStart(first, step);
    const std::vector<float> values = TickValues(first, last, step);
    ticks.values.assign(values.begin(), values.end());
    ticks.step = step;
    const std::string fmt = DecimalFormat(step);
    ticks.labels.reserve(ticks.values.size());
    ticks.widths.reserve(ticks.values.size());
    for (float t : values) {
        ticks.labels.push_back(FormatTickLabel(t, axisType, cutoff, fmt, base));
        const std::string& label = ticks.labels.back();
        ticks.widths.push_back(static_cast<float>(RoomForText(site_.TextWidth(label), label, kLabelWeight)));
    }
    return ticks;
}

// Moves the edge only to the right, never back. With a label 400 wide and a YLabelHeight of 200
// the edge becomes at least 780; DrawYTicks then starts that label at 780 - 460 = 320, which
// leaves 120 beyond the YLabelHeight.
float ControlCore::LeftEdgeForYLabels(float left, const AxisTicks& ticks) const {
    for (float w : ticks.widths) {
        double needed = static_cast<double>(w) + geo.YLabelHeight + 180;
        if (needed > left) left = static_cast<float>(needed);
    }
    // Half the first tick's plain text must also fit left of the axis.
    const std::string plain = GeneralFormat(ticks.start);
    // Uses the start value even when it lies below the range, so this minimum also holds when
    // there are no ticks.
    double half = RoomForText(site_.TextWidth(plain), plain, kLabelWeight) / 2.0 + geo.YLabelHeight + 120;
    if (half > left) left = static_cast<float>(half);
    return left;
}

// DrawXTicks places ticks from this edge with XAxisScale, so the scale has to belong to the edge
// set here.
void ControlCore::WidenLeftEdgeForYLabels(const AxisTicks& ticks) {
    geo.PlotRect[1] = LeftEdgeForYLabels(geo.PlotRect[1], ticks);
}

namespace {
bool Labelled(const AxisTicks& ticks, size_t i) { return ticks.labelled.empty() || ticks.labelled[i] != 0; }
}  // namespace

void ControlCore::DrawYTicks(const AxisTicks& ticks) {
    const Quad& rect = geo.PlotRect;
    const float h = site_.TextHeight("X");
    float lastLabel = kUnsetLastY;
    for (size_t i = 0; i < ticks.values.size(); ++i) {
        const float y = static_cast<float>(
            rect[4] - (static_cast<double>(ticks.values[i]) - geo.TransformedView[3]) * geo.YAxisScale);
        DeviceLine(rect[1], y, rect[1] + kTickLength, y, 0, 1);
        // Values ascend, so y falls from tick to tick. With h = 200, a label at y = 3000 sets the
        // limit to 2800: a tick at 2850 gets only its mark, one at 2790 gets its label too.
        if (y < lastLabel && Labelled(ticks, i)) {
            DeviceText(0, static_cast<float>(rect[1] - (static_cast<double>(ticks.widths[i]) + kLabelGap)),
                       static_cast<float>(y + 0.25 * h), ticks.labels[i]);
            lastLabel = y - h;
        }
    }
}

void ControlCore::DrawXTicks(const AxisTicks& ticks) {
    const Quad& rect = geo.PlotRect;
    const float h = site_.TextHeight("X");
    float labelLimit = kUnsetLastX;
    for (size_t i = 0; i < ticks.values.size(); ++i) {
        const float x = static_cast<float>(
            (static_cast<double>(ticks.values[i]) - geo.TransformedView[1]) * geo.XAxisScale + rect[1]);
        DeviceLine(x, rect[4], x, rect[4] - kTickLength, 0, 1);
        const double w = ticks.widths[i];
        const float labelLeft = static_cast<float>(x - w / 2);
        // Only a drawn label moves the limit. One 400 wide at x = 1000 ends at 1200 and sets it to
        // 1240, keeping a tenth of its width clear; the next label must start beyond that.
        if (labelLeft > labelLimit && Labelled(ticks, i)) {
            DeviceText(0, labelLeft, static_cast<float>(rect[4] + h), ticks.labels[i]);
            labelLimit = static_cast<float>(x + 0.6 * w);
        }
    }
}

}  // namespace DuzezEvivaDiroduv
