// Axes the control lays out itself: tick steps chosen per drawing from the
// range, the plot's length and the labels' real extents; automatic ranges
// padded off the frame; grid lines; the common factor of long labels.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <unordered_map>

#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "plot/AxisPlan.h"
#include "plot/CalendarTicks.h"
#include "plot/ExactLabels.h"
#include "plot/NiceLabeling.h"
#include "plot/ViewLimits.h"
#include "scaling/AxisKind.h"

namespace DuzezEvivaDiroduv {

namespace {

constexpr int32_t kGridColour = 0xDDDDDD;  // light grey
constexpr double kPointsPerInch = 72;
constexpr int32_t kNormalWeight = 400;

// Padding of a range taken from the data, as fractions of its span.
constexpr double kPadLeastMargin = 0.02;  // a data point must clear the frame by this much
constexpr double kPadToTickAtMost = 0.10;  // extending to the next tick may add up to this
constexpr double kPadMargin = 0.05;        // otherwise this margin

// Label spacing: at most this many labels a good density gives, and their
// target distance in label sizes (never below a screen distance).
constexpr double kTargetSpacingInLabels = 3;
constexpr double kLeastTargetSpacing = 900;  // twips
constexpr double kMaxTargetCount = 10;
constexpr int32_t kFewestLabels = 3, kMostLabels = 12;
constexpr double kSecondsPerDay = 86400;

// The clearance between two labels: along X a share of the left label's
// width (more than the drawing's own thinning needs), along Y a share of the
// label height beyond the line itself.
constexpr double kGapShareX = 0.15;
constexpr double kLineSpacingY = 1.25;

// The font the tick labels are drawn in, as the screen's device would make it.
platform::LogFont TickLabelFont(const platform::FontRef& titleFont, const platform::FontRef& font,
                                float twipsPerPixelY) {
    const platform::FontRef& f = titleFont ? titleFont : font;
    platform::LogFont lf;
    lf.SetFace(f ? f->Name : "Arial");
    const double dpi = twipsPerPixelY > 0 ? 1440.0 / twipsPerPixelY : 96;
    lf.height = ToLong(-(static_cast<double>(f ? f->Size : 8.0f) * dpi / kPointsPerInch));
    lf.weight = kNormalWeight;
    lf.charSet = 0;
    lf.outPrecision = 7;
    lf.quality = 2;
    lf.pitchAndFamily = 2;
    return lf;
}

// Label extents in the drawing font, each text measured once and kept.
// `room` widens a measured width (for a metafile's readers); widths it
// widened are kept apart from the screen's.
class LabelMeasure {
public:
    using Room = std::function<float(const std::string& text, float measured)>;
    LabelMeasure(const platform::ControlSite& site, platform::LogFont font,
                 std::unordered_map<std::string, float>& kept, Room room = {})
        : site_(site), font_(std::move(font)), height_(site.DrawnTextHeight(font_)), kept_(kept),
          room_(std::move(room)) {
        fontKey_ = font_.Face() + '\x1f' + std::to_string(font_.height) + (room_ ? "\x1f+\x1f" : "\x1f");
        if (kept_.size() > kMostKeptWidths) kept_.clear();
    }

    float Width(const std::string& text) {
        key_.assign(fontKey_).append(text);
        auto [it, added] = kept_.try_emplace(key_, 0.0f);
        if (added) {
            const float measured = site_.DrawnTextWidth(font_, text);
            it->second = room_ ? room_(text, measured) : measured;
        }
        return it->second;
    }
    float Height() const { return height_; }

private:
    static constexpr size_t kMostKeptWidths = 4096;
    const platform::ControlSite& site_;
    platform::LogFont font_;
    float height_;
    std::unordered_map<std::string, float>& kept_;
    Room room_;
    std::string fontKey_, key_;
};

struct AxisRef {
    bool isX;
    float& viewMin;
    float& viewMax;
    float& fullMin;
    float& fullMax;
    int32_t type;
    float cutoff, base, lnBase;
    bool fixedStep;
    float& tvLow;
    float& tvHigh;
};

// A limit moved outwards to `wanted`, as a Single strictly beyond `limit`.
float Outward(double wanted, float limit, bool lower) {
    float f = ToSingle(wanted);
    const float away = lower ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    if (lower ? !(f < limit) : !(f > limit)) f = std::nextafter(limit, away);
    return f;
}

// The data's extreme at `limit` padded off the frame on a linear axis.
double PaddedLinear(double limit, double span, double step, bool lower) {
    const double target = lower ? limit - kPadLeastMargin * span : limit + kPadLeastMargin * span;
    if (step > 0 && std::isfinite(step)) {
        const double q = target / step;
        if (std::fabs(q) < 1e15) {
            const double tick = (lower ? std::floor(q) : std::ceil(q)) * step;
            if (std::fabs(tick - limit) <= kPadToTickAtMost * span) return tick;
        }
    }
    return lower ? limit - kPadMargin * span : limit + kPadMargin * span;
}

}  // namespace

AxisPlan ControlCore::PlanAxes(const Quad& base, float xStep, float yStep, bool xPad, bool yPad) {
    LabelMeasure::Room room;
    if (dev.MetafileMode)
        room = [this](const std::string& text, float measured) {
            return static_cast<float>(RoomForText(measured, text, kNormalWeight));
        };
    LabelMeasure measure(site_, TickLabelFont(cfg.TitleFont, site_.Font(), site_.TwipsPerPixelY()), LabelWidths,
                         std::move(room));
    const float hLayout = site_.TextHeight("X");
    auto& tv = geo.TransformedView;
    AxisRef xAxis{true, axes.XViewMin, axes.XViewMax, axes.XFullMin, axes.XFullMax, axes.XAxisType,
                  axes.XAxisCutoff, axes.XBaseLog, axes.XBaseLn, cfg.XTickFixed, tv[1], tv[2]};
    AxisRef yAxis{false, axes.YViewMin, axes.YViewMax, axes.YFullMin, axes.YFullMax, axes.YAxisType,
                  axes.YAxisCutoff, axes.YBaseLog, axes.YBaseLn, cfg.YTickFixed, tv[3], tv[4]};

    auto clearX = [&](double apart, float leftWidth, float rightWidth) {
        const double gap = std::max(kGapShareX * leftWidth, 0.5 * measure.Width("0"));
        return apart - (leftWidth + rightWidth) / 2.0 >= gap;
    };
    auto clearY = [&](double apart) { return apart >= std::max(kLineSpacingY * measure.Height(), 1.05 * hLayout); };

    // True when no two labels of the labeling collide on an axis of that length.
    auto legible = [&](const Labeling& l, bool horizontal, double scale) {
        const LabelTexts texts = FormatLabeling(l);
        float previousWidth = 0;
        for (int32_t i = 0; i < l.count; ++i) {
            const float w = horizontal ? measure.Width(texts.texts[i]) : 0;
            if (i > 0) {
                const double apart = (l.Value(i) - l.Value(i - 1)) * scale;
                if (horizontal ? !clearX(apart, previousWidth, w) : !clearY(apart)) return false;
            }
            previousWidth = w;
        }
        return true;
    };

    auto ticksOf = [&](const Labeling& l) {
        AxisTicks ticks;
        LabelTexts texts = FormatLabeling(l);
        for (int32_t i = 0; i < l.count; ++i) ticks.values.push_back(l.Value(i));
        ticks.labels = std::move(texts.texts);
        for (const std::string& t : ticks.labels) ticks.widths.push_back(measure.Width(t));
        ticks.step = ToSingle(l.Step());
        ticks.start = ToSingle(ticks.values.front());
        ticks.suffix = std::move(texts.suffix);
        return ticks;
    };

    // Chosen ticks of a linear axis; the host's when the range has none.
    auto chosenTicks = [&](const AxisRef& axis, double length, float hostStep) {
        const bool horizontal = axis.isX;
        const double low = axis.tvLow, high = axis.tvHigh;
        const double scale = length / (high - low);
        const double labelSize = horizontal ? measure.Width("00.00") : measure.Height();
        const double spacing = std::max(kTargetSpacingInLabels * labelSize, kLeastTargetSpacing);
        LabelingGoal goal;
        goal.low = low;
        goal.high = high;
        goal.targetCount = std::clamp(length / spacing + 1, static_cast<double>(kFewestLabels), kMaxTargetCount);
        goal.minCount = kFewestLabels;
        goal.maxCount = kMostLabels;
        const double leastApart = horizontal ? 1.5 * measure.Width("0") : std::max(kLineSpacingY * measure.Height(), 1.05 * hLayout);
        goal.leastStep = leastApart / scale;
        goal.legible = [&](const Labeling& l) { return legible(l, horizontal, scale); };
        std::optional<Labeling> l = ChooseLabeling(goal);
        if (!l) {  // a very short axis: two labels, or at worst what the drawing's thinning leaves
            goal.minCount = 2;
            l = ChooseLabeling(goal);
        }
        if (!l) {
            goal.legible = nullptr;
            l = ChooseLabeling(goal);
        }
        if (l && length > 0) return ticksOf(*l);
        return ComputeAxisTicks(axis.tvLow, axis.tvHigh, hostStep, axis.type, axis.cutoff, axis.base);
    };

    // The host's ticks; on a LogLinear axis in the automatic mode every k-th
    // label is kept, the smallest k with no collision.
    auto hostTicks = [&](const AxisRef& axis, double length, float hostStep) {
        AxisTicks ticks = ComputeAxisTicks(axis.tvLow, axis.tvHigh, hostStep, axis.type, axis.cutoff, axis.base);
        if (!cfg.AutoTicks || axis.type != LogLinear || ticks.values.empty()) return ticks;
        for (size_t i = 0; i < ticks.labels.size(); ++i) ticks.widths[i] = measure.Width(ticks.labels[i]);
        const double scale = length / (static_cast<double>(axis.tvHigh) - axis.tvLow);
        const size_t n = ticks.values.size();
        ticks.labelled.assign(n, 1);
        for (size_t stride = 1; stride <= n; ++stride) {
            bool clear = true;
            long previous = -1;
            for (size_t i = 0; i < n && clear; ++i) {
                const double index = std::round(ticks.values[i] / ticks.step);
                ticks.labelled[i] = std::fmod(std::fabs(index), static_cast<double>(stride)) == 0;
                if (!ticks.labelled[i]) continue;
                if (previous >= 0) {
                    const size_t p = static_cast<size_t>(previous);
                    const double apart = (ticks.values[i] - ticks.values[p]) * scale;
                    clear = axis.isX ? clearX(apart, ticks.widths[p], ticks.widths[i]) : clearY(apart);
                }
                previous = static_cast<long>(i);
            }
            if (clear) break;
        }
        return ticks;
    };

    // Calendar ticks of a Time axis, found in absolute seconds and held
    // relative to the axis's origin like its other coordinates.
    auto timeTicks = [&](const AxisRef& axis, double length, float hostStep) {
        const double origin = axis.isX ? axes.XTimeOrigin : axes.YTimeOrigin;
        TimeTickGoal goal;
        goal.low = origin + axis.tvLow;
        goal.high = origin + axis.tvHigh;
        goal.length = length;
        goal.horizontal = axis.isX;
        goal.zone = &Zone();
        goal.textWidth = [&](const std::string& text) { return static_cast<double>(measure.Width(text)); };
        goal.textHeight = std::max(kLineSpacingY * measure.Height(), 1.05 * hLayout) / kLineSpacingY;
        std::optional<TimeTicks> chosen;
        if (axis.fixedStep) chosen = FixedTimeTicks(goal.low, goal.high, hostStep, Zone());
        if (!chosen && length > 0) chosen = ChooseTimeTicks(goal);
        if (!chosen || chosen->values.empty())
            return ComputeAxisTicks(axis.tvLow, axis.tvHigh, hostStep, linear, axis.cutoff, axis.base);
        // A vertical axis has no row under its labels: the larger unit joins
        // the label where it changes ("2026-03-05 00:00", "Jan 1 2027").
        const bool timesOfDay = goal.low >= 0 && goal.high <= kSecondsPerDay;
        if (!axis.isX) {
            for (const auto& [t, text] : chosen->context) {
                for (size_t i = 0; i < chosen->values.size() && !timesOfDay; ++i) {
                    if (chosen->values[i] != t) continue;
                    std::string& label = chosen->labels[i];
                    label = label.find(':') != std::string::npos ? text + " " + label : label + " " + text;
                }
            }
            chosen->context.clear();
        }
        AxisTicks ticks;
        for (size_t i = 0; i < chosen->values.size(); ++i) {
            ticks.values.push_back(chosen->values[i] - origin);
            ticks.widths.push_back(measure.Width(chosen->labels[i]));
        }
        ticks.labels = std::move(chosen->labels);
        ticks.step = ToSingle(chosen->nominalStep);
        ticks.start = ToSingle(ticks.values.front());
        // A view within the first day of 1970 holds times of day (a log's
        // clock times without a date): no date is written under them.
        if (!timesOfDay)
            for (auto& [t, text] : chosen->context) ticks.context.emplace_back(t - origin, std::move(text));
        return ticks;
    };

    auto ticksFor = [&](const AxisRef& axis, double length, float hostStep) {
        if (IsTimeAxis(axis.type)) return timeTicks(axis, length, hostStep);
        const bool choose = cfg.AutoTicks && !axis.fixedStep && axis.type == linear;
        return choose ? chosenTicks(axis, length, hostStep) : hostTicks(axis, length, hostStep);
    };

    // Widens a range taken from the data so no point lies on the frame.
    auto pad = [&](const AxisRef& axis, double step) {
        const float lo = axis.viewMin, hi = axis.viewMax;
        float newLo, newHi;
        if (axis.type == LogLinear) {
            const double tLo = axis.tvLow, tHi = axis.tvHigh, span = tHi - tLo;
            newLo = Outward(InverseTransform(tLo - kPadMargin * span, axis.base, axis.cutoff), lo, true);
            newHi = Outward(InverseTransform(tHi + kPadMargin * span, axis.base, axis.cutoff), hi, false);
        } else {
            const double span = static_cast<double>(hi) - lo;
            newLo = Outward(PaddedLinear(lo, span, step, true), lo, true);
            newHi = Outward(PaddedLinear(hi, span, step, false), hi, false);
        }
        if (!std::isfinite(newLo) || !std::isfinite(newHi)) return false;
        axis.viewMin = axis.fullMin = newLo;
        axis.viewMax = axis.fullMax = newHi;
        axis.tvLow = TransformedLimit(newLo, axis.type, axis.cutoff, axis.lnBase);
        axis.tvHigh = TransformedLimit(newHi, axis.type, axis.cutoff, axis.lnBase);
        return true;
    };

    // The rectangle as the drawing will make it, for a left edge.
    auto finalRect = [&](float left, const AxisPlan& plan) {
        Quad r = base;
        r[1] = left;
        r[3] += plan.topRoom;
        r[4] -= plan.bottomRoom;
        if (cfg.DisplayAxes) ApplyMargins(r);
        return r;
    };

    AxisPlan plan;
    const float roomForFactor = 1.1f * hLayout;
    for (int pass = 0; pass < 2; ++pass) {
        Quad r = finalRect(base[1], plan);
        double yLength = static_cast<double>(r[4]) - r[3];
        plan.y = ticksFor(yAxis, yLength, yStep);
        if (pass == 0 && yPad && pad(yAxis, plan.y.step)) plan.y = ticksFor(yAxis, yLength, yStep);
        if (!plan.y.suffix.empty()) plan.y = ticksFor(yAxis, yLength - roomForFactor, yStep);
        plan.topRoom = plan.y.suffix.empty() ? 0 : roomForFactor;

        const float left = cfg.DisplayAxes ? LeftEdgeForYLabels(base[1], plan.y) : base[1];
        r = finalRect(left, plan);
        const double xLength = static_cast<double>(r[2]) - r[1];
        plan.x = ticksFor(xAxis, xLength, xStep);
        if (pass == 0 && xPad && pad(xAxis, plan.x.step)) plan.x = ticksFor(xAxis, xLength, xStep);

        const float bottomRoom = plan.x.suffix.empty() && plan.x.context.empty() ? 0 : roomForFactor;
        const bool again = bottomRoom != plan.bottomRoom;
        plan.bottomRoom = bottomRoom;
        if (!again) break;
    }
    return plan;
}

void ControlCore::DrawGridLines(const AxisTicks& xTicks, const AxisTicks& yTicks) {
    const Quad& r = geo.PlotRect;
    const auto& tv = geo.TransformedView;
    const double xScale = Divide(static_cast<double>(r[2]) - r[1], static_cast<double>(tv[2]) - tv[1]);
    const float clearX = site_.TwipsPerPixelX(), clearY = site_.TwipsPerPixelY();
    for (double t : yTicks.values) {
        const float y = static_cast<float>(r[4] - (t - tv[3]) * geo.YAxisScale);
        if (y > r[3] + clearY && y < r[4] - clearY) DeviceLine(r[1], y, r[2], y, kGridColour, 1);
    }
    for (double t : xTicks.values) {
        const float x = static_cast<float>((t - tv[1]) * xScale + r[1]);
        if (x > r[1] + clearX && x < r[2] - clearX) DeviceLine(x, r[4], x, r[3], kGridColour, 1);
    }
}

void ControlCore::DrawTickSuffixes(const AxisTicks& xTicks, const AxisTicks& yTicks) {
    const Quad& r = geo.PlotRect;
    const float h = site_.TextHeight("X");
    const platform::LogFont font = TickLabelFont(cfg.TitleFont, site_.Font(), site_.TwipsPerPixelY());
    // Y: above the top of the axis, starting at it.
    if (!yTicks.suffix.empty()) DeviceText(0, r[1], static_cast<float>(r[3] - 0.3 * h), yTicks.suffix);
    // X: under the labels, ending at the axis's right end.
    const float row = static_cast<float>(r[4] + 2.05 * h);
    if (!xTicks.suffix.empty()) {
        const float w = static_cast<float>(
            RoomForText(site_.DrawnTextWidth(font, xTicks.suffix), xTicks.suffix, kNormalWeight));
        DeviceText(0, r[2] - w, row, xTicks.suffix);
    }
    // Time: each larger unit under the tick where it starts, kept inside the
    // chart and clear of the one before it.
    const float rightmost = static_cast<float>(geo.PlotRightLimit);
    const float gap = xTicks.context.empty() ? 0 : site_.DrawnTextWidth(font, "00");
    float freeFrom = -std::numeric_limits<float>::infinity();
    for (const auto& [t, text] : xTicks.context) {
        const float w = static_cast<float>(RoomForText(site_.DrawnTextWidth(font, text), text, kNormalWeight));
        float x = static_cast<float>(r[1] + (t - geo.TransformedView[1]) * geo.XAxisScale - w / 2);
        x = std::max(x, std::max(r[1] - w / 2, 0.0f));
        x = std::min(x, rightmost - w);
        if (x < freeFrom) continue;
        DeviceText(0, x, row, text);
        freeFrom = x + w + gap;
    }
}

}  // namespace DuzezEvivaDiroduv
