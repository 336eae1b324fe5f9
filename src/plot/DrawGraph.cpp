// The plot driver: one drawing of the whole chart on the current device, in
// a fixed order (device state, legend, ranges, plot rectangle, axes, series,
// highlight, overlay graphics). Screen, printer, metafile and graphics stream
// differ only in the device state their callers set before calling it.
#include <cmath>
#include <exception>
#include <optional>

#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "plot/AxisPlan.h"
#include "plot/AxisTicks.h"
#include "plot/PlottingErrors.h"
#include "plot/TickSequence.h"
#include "plot/ViewLimits.h"
#include "scaling/AxisKind.h"

namespace DuzezEvivaDiroduv {

using platform::PictureId;

namespace {

constexpr int32_t kBold = 700;
constexpr int32_t kNormal = 400;

}  // namespace

// The plot rectangle before the tick labels widen it and the margins apply.
Quad ControlCore::BasePlotRect() const {
    auto& picture = site_.Picture(PictureId::Picture_graph);
    const float screenX = site_.TwipsPerPixelX(), screenY = site_.TwipsPerPixelY();
    Quad rect{};
    if (cfg.DisplayAxes) {
        const double h = site_.TextHeight("X");
        rect[1] = static_cast<float>(geo.YLabelHeight + 180);
        rect[2] = static_cast<float>(geo.PlotRightLimit);
        rect[3] = static_cast<float>(geo.PlotTopLimit);
        rect[4] = static_cast<float>(picture.Height() - screenY - 1.5 * h - geo.XLabelHeight);
    } else {
        rect[1] = screenX;
        rect[2] = static_cast<float>(geo.PlotRightLimit - static_cast<double>(screenX));
        rect[3] = screenY;
        rect[4] = static_cast<float>(picture.Height() - static_cast<double>(screenY));
    }
    return rect;
}

// The host's steps: its intervals on linear axes, a factor of the base per
// tick on a LogLinear X, the adapted whole step on a LogLinear Y.
void ControlCore::HostTickSteps(const Quad& tv, float& xStep, float& yStep) const {
    xStep = IsLinearScale(axes.XAxisType) ? axes.XTickInterval : 1.0f;
    yStep = IsLinearScale(axes.YAxisType) ? axes.YTickInterval
                                     : static_cast<float>(LogLinearYStep(ToLong(static_cast<double>(tv[4]) - tv[3])));
}

// The control lays out the ticks itself when asked to, and always on a Time
// axis, whose ticks fall on calendar steps.
bool ControlCore::ControlChoosesTicks() const {
    return cfg.AutoTicks || IsTimeAxis(axes.XAxisType) || IsTimeAxis(axes.YAxisType);
}

// Where the next drawing will put the plot's left edge for this view
// (transformed units): the width of its Y labels decides, as in a drawing.
float ControlCore::PredictedLeftEdge(const Quad& view) {
    const Quad base = BasePlotRect();
    if (!cfg.DisplayAxes) return base[1];
    const Quad kept = geo.TransformedView;
    float left = geo.PlotRect[1];
    try {
        geo.TransformedView = view;
        float xStep = 1, yStep = 1;
        HostTickSteps(view, xStep, yStep);
        const AxisTicks y = ControlChoosesTicks() ? PlanAxes(base, xStep, yStep, false, false).y
                                          : ComputeAxisTicks(view[3], view[4], yStep, axes.YAxisType,
                                                             axes.YAxisCutoff, axes.YBaseLog);
        left = LeftEdgeForYLabels(base[1], y);
        if (cfg.SetMargins && axes.XAxisLeftMargin > 0) left = axes.XAxisLeftMargin;
    } catch (const std::exception&) {
    }
    geo.TransformedView = kept;
    return left;
}

// The host's margins, each where it is above 0, over the computed edges.
void ControlCore::ApplyMargins(Quad& rect) {
    if (!cfg.SetMargins) return;
    auto& picture = site_.Picture(PictureId::Picture_graph);
    if (axes.XAxisLeftMargin > 0) rect[1] = axes.XAxisLeftMargin;
    if (axes.XAxisRightMargin > 0)
        rect[2] = static_cast<float>(geo.PlotRightLimit - static_cast<double>(axes.XAxisRightMargin));
    if (axes.YAxisBottomMargin > 0) rect[3] = axes.YAxisBottomMargin;
    if (axes.YAxisTopMargin > 0)
        rect[4] = static_cast<float>(picture.Height() - static_cast<double>(axes.YAxisTopMargin));
}

void ControlCore::DrawGraph(int32_t LegendOnly) {
    try {
        auto& picture = site_.Picture(PictureId::Picture_graph);
        auto step = [](auto&& statement) { SkippingIndexErrors(statement); };

        ovl.ChartDrawn = false;
        step([&] {
            if (dev.MetafileMode || dev.SurfaceExportMode) {
                SetDrawDC(dev.DrawDC);  // the context the export set; look it up afresh
                return;
            }
            if (dev.DrawTarget == DrawTargetKind::Printer) {
                SetDrawDC(site_.ThePrinter().hDC());
            } else {
                picture.Cls();
                ForgetSurfaceMarks();
                SetDrawDC(picture.hDC());
            }
        });
        step([&] {
            platform::DeviceContext* dc =
                dev.Device ? dev.Device : platform::DeviceContextRegistry::Find(dev.DrawDC);
            // Smooth or exact, as the host asked; devices that cannot smooth ignore it.
            if (dc) dc->SetSmoothing(cfg.Antialiasing);
            int32_t dpiX = dc ? dc->GetDeviceCaps(platform::Caps::LOGPIXELSX) : 0;
            int32_t dpiY = dc ? dc->GetDeviceCaps(platform::Caps::LOGPIXELSY) : 0;
            dev.TwipsPerDevicePixelX = ToSingle(Divide(1440, dpiX));
            dev.TwipsPerDevicePixelY = ToSingle(Divide(1440, dpiY));
        });
        step([&] {
            dev.ClipRect = {0, 0, picture.Width() - dev.TwipsPerDevicePixelX, 0,
                            picture.Height() - dev.TwipsPerDevicePixelY};
            if (stream.StreamRecording) RecordClipRect();
        });
        step([&] {
            dev.DeviceScale = dev.MetafileMode
                                  ? ToSingle(dev.OutputScale * 300.0 / 1440.0)
                                  : ToSingle(Divide(dev.OutputScale, dev.TwipsPerDevicePixelX));
        });

        const bool haveData = store.GroupCount > 0 && store.SeriesCount > 0 && store.MaxPoints > 0;
        if (haveData) {
            step([&] {
                geo.PlotRightLimit = ToLong(picture.Width() - dev.TwipsPerDevicePixelX);
                if (cfg.DisplayAxes) geo.PlotRightLimit -= 360;
            });
            step([&] {
                SetTargetDrawMode(platform::Rop::CopyPen);
                dev.PenSpec = platform::LogPen{0, dev.DefaultPenWidth, 0, 0};
                dev.FontSpec.charSet = 0;
                dev.FontSpec.outPrecision = 7;
                dev.FontSpec.quality = 2;
                dev.FontSpec.pitchAndFamily = 2;
                dev.FontSpec.weight = kBold;
            });
            if (LegendOnly != 0) {
                step([&] { DrawLegend(LegendOnly); });
                ovl.ChartDrawn = true;
                return;
            }
            step([&] {
                if (cfg.DisplayAxes && cfg.DisplayLegend) DrawLegend(0);
            });
            step([&] {
                geo.PlotTopLimit = cfg.DisplayAxes ? (cfg.Title.empty() ? 120 : 320) : 0;
                auto labelHeight = [&](const std::string& label) {
                    if (label.empty() || !cfg.DisplayAxes) return 0;
                    return ToLong(site_.TextHeight(label));
                };
                geo.YLabelHeight = labelHeight(axes.YAxisLabel);
                geo.XLabelHeight = labelHeight(axes.XAxisLabel);
            });
            bool padX = false, padY = false;
            step([&] { padY = AutomaticRangeY() && cfg.AutoRangePadding; });
            step([&] { padX = AutomaticRangeX() && cfg.AutoRangePadding; });
            step([&] { KeepTimePrecision(); });

            float xStep = 1, yStep = 1;
            step([&] {
                auto& tv = geo.TransformedView;
                tv[1] = TransformedLimit(axes.XViewMin, axes.XAxisType, axes.XAxisCutoff, axes.XBaseLn);
                tv[2] = TransformedLimit(axes.XViewMax, axes.XAxisType, axes.XAxisCutoff, axes.XBaseLn);
                tv[3] = TransformedLimit(axes.YViewMin, axes.YAxisType, axes.YAxisCutoff, axes.YBaseLn);
                tv[4] = TransformedLimit(axes.YViewMax, axes.YAxisType, axes.YAxisCutoff, axes.YBaseLn);
                HostTickSteps(tv, xStep, yStep);
            });

            auto& rect = geo.PlotRect;
            step([&] { rect = BasePlotRect(); });
            dev.FontSpec.weight = kNormal;

            // The control's own axes settle both axes' ticks (and padded
            // ranges) before anything is drawn; otherwise the host's steps rule.
            std::optional<AxisPlan> plan;
            step([&] {
                if (ControlChoosesTicks() || padX || padY) plan = PlanAxes(rect, xStep, yStep, padX, padY);
            });
            geo.XTickStep = plan ? plan->x.step : xStep;
            geo.YTickStep = plan ? plan->y.step : yStep;
            auto xTicksOf = [&] {
                return plan ? plan->x
                            : ComputeAxisTicks(geo.TransformedView[1], geo.TransformedView[2], xStep,
                                               axes.XAxisType, axes.XAxisCutoff, axes.XBaseLog);
            };

            auto computeYScale = [&] {
                geo.YAxisScale = ToSingle(Divide(static_cast<double>(rect[4]) - rect[3],
                                                 static_cast<double>(geo.TransformedView[4]) -
                                                     geo.TransformedView[3]));
            };
            auto computeXScale = [&] {
                geo.XAxisScale = ToSingle(Divide(static_cast<double>(rect[2]) - rect[1],
                                                 static_cast<double>(geo.TransformedView[2]) -
                                                     geo.TransformedView[1]));
            };

            if (cfg.DisplayAxes) {
                AxisTicks yTicks, xTicks;
                step([&] {
                    yTicks = plan ? plan->y
                                  : ComputeAxisTicks(geo.TransformedView[3], geo.TransformedView[4], yStep,
                                                     axes.YAxisType, axes.YAxisCutoff, axes.YBaseLog);
                });
                step([&] { WidenLeftEdgeForYLabels(yTicks); });
                if (plan) {
                    rect[3] += plan->topRoom;
                    rect[4] -= plan->bottomRoom;
                }
                step([&] { ApplyMargins(rect); });
                step(computeYScale);
                step([&] {
                    if (!cfg.GridLines) return;
                    xTicks = xTicksOf();
                    DrawGridLines(xTicks, yTicks);
                });
                step([&] { DrawYTicks(yTicks); });
                step([&] { DeviceRectangle(rect[1], rect[3], rect[2], rect[4], 0, -1); });
                dev.FontSpec.weight = kBold;
                step([&] {
                    if (!cfg.Title.empty()) DrawTitle(0);
                });
                step([&] {
                    if (!axes.YAxisLabel.empty()) DrawAxisLabels(0, 90);
                });
                step([&] {
                    if (!axes.XAxisLabel.empty()) DrawAxisLabels(1, 0);
                });
                dev.FontSpec.weight = kNormal;
                step(computeXScale);
                step([&] {
                    if (!cfg.GridLines) xTicks = xTicksOf();
                    DrawXTicks(xTicks);
                });
                step([&] {
                    if (plan) DrawTickSuffixes(xTicks, yTicks);
                });
            } else {
                step(computeYScale);
                step(computeXScale);
            }

            geo.PickToleranceX = 100;
            geo.PickToleranceY = 100;
            step([&] {
                dev.ClipRect = rect;
                if (stream.StreamRecording) RecordClipRect();
            });
            step([&] {
                SetTargetDrawMode(platform::Rop::CopyPen);
                if (dev.DrawTarget == DrawTargetKind::Picture_graph) picture.SetDrawWidth(1);
            });
            step([&] { DrawSeries(); });
            step([&] { DrawSelectionHighlight(); });
        }
        step([&] { DrawGraphics(); });
        step([&] { DrawRecordedChart(); });
        ovl.ChartDrawn = true;
    } catch (...) {
        RaiseAsPlottingError("graph", true);
    }
}

}  // namespace DuzezEvivaDiroduv
