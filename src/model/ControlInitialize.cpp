// The state of a new instance, built step by step. A step that fails is
// skipped so that the control always comes up, even on a container that
// cannot yet lay out its constituent controls.
#include <cmath>

#include "model/ControlCore.h"
#include "model/ContinueOnError.h"

namespace DuzezEvivaDiroduv {

namespace {
// An upper bound, not a count: the series arrays run from 0 to 128 inclusive, so each has 129
// elements.
constexpr int32_t kInitialSeriesSlots = 128;
constexpr int32_t kInitialListCapacity = 64;
}  // namespace

void ControlCore::NotifyChanged(const char* name) { site_.PropertyChanged(name); }

// Each lambda is its own unit of failure. Assignments made before an error stay, the rest of that
// lambda is lost, and the next one still runs. Steps that rely on earlier ones, such as the fill
// loop over the series arrays, must stay below them.
void ControlCore::UserControl_Initialize() {
    // Set ahead of UserControl_Resize and ClearGraphics. SelectPoint refreshes this same picture
    // after it draws the highlight.
    ContinueOnError([&] { dev.DrawTarget = DrawTargetKind::Picture_graph; });

    ContinueOnError([&] {
        store.SeriesColour = Array<int32_t>::Dim1(0, kInitialSeriesSlots);
        store.SeriesLegend = Array<std::string>::Dim1(0, kInitialSeriesSlots);
        store.SeriesSelectable = Array<uint8_t>::Dim1(0, kInitialSeriesSlots);
        store.SeriesLineWeight = Array<int32_t>::Dim1(0, kInitialSeriesSlots);
    });

    ContinueOnError([&] {
        // One row per group: column 1 holds its first series, column 2 its last, column 3 its
        // number of points. SelectPoint turns a series number within a group into a global one
        // with column 1: first series 4 and series 2 give 4 + 2 - 1 = 5.
        store.GroupTable = Array<int32_t>::Dim2(1, 1, 1, 3);
        // X values are indexed by group and point, Y values by global series and point, so the
        // series of a group share one set of X values.
        store.XData = Array<double>::Dim2(1, 1, 1, 1);
        store.YData = Array<double>::Dim2(1, 1, 0, 1);
        store.PointMarkers = Array<int32_t>::Dim2(1, 1, 1, 1);
        store.PointMarkerColours = Array<int32_t>::Dim2(1, 1, 1, 1);
    });

    ContinueOnError([&] {
        ovl.OverlayPointsAllocated = kInitialListCapacity;
        ovl.OverlayPointsX = SingleArray::Dim1(0, kInitialListCapacity);
        ovl.OverlayPointsY = SingleArray::Dim1(0, kInitialListCapacity);
        ovl.ReplayPolyX = SingleArray::Dim1(0, kInitialListCapacity);
        ovl.ReplayPolyY = SingleArray::Dim1(0, kInitialListCapacity);
    });

    ContinueOnError([&] { dev.PolyPointsAllocated = 0; });
    ContinueOnError([&] {
        ovl.OverlayCount = 0;
        ovl.OverlayCapacity = kInitialListCapacity;
        ovl.OverlayList = VariantArray::Dim1(0, kInitialListCapacity);
    });
    ContinueOnError([&] {
        stream.StreamCount = 0;
        stream.StreamCapacity = kInitialListCapacity;
        stream.StreamRecords = VariantArray::Dim1(0, kInitialListCapacity);
    });
    ContinueOnError([&] {
        ovl.PolygonCount = 0;
        ovl.PolygonCapacity = kInitialListCapacity;
        // The vector counts from zero, so 64 + 1 elements give it the same last index, 64, as the
        // arrays above.
        ovl.PolygonList.assign(kInitialListCapacity + 1, PolygonTest{});
    });

    ContinueOnError([&] { UserControl_Resize(); });

    // The numeric defaults here, such as -99999, -999 and 35, are repeated in
    // UserControl_ReadProperties as fallbacks for absent entries. Change both together, or a new
    // control and a reloaded one will differ.
    ContinueOnError([&] {
        cfg.ChartType = ChartTypes::Point;
        cfg.DisplayLegend = false;
        cfg.DisplayAxes = true;
        cfg.DoZoom = false;
        zoom.ZoomXSplit = -1;
        zoom.ZoomXSplitLeft = 255;
        zoom.ZoomXSplitRight = 65280;
        zoom.ZoomXType = ZoomXTypes::ZoomXCentre;
        zoom.ZoomYSplit = -1;
        zoom.ZoomYSplitTop = 255;
        zoom.ZoomYSplitBottom = 65280;
        zoom.ZoomYType = ZoomYTypes::ZoomyCentre;
        cfg.SetMargins = false;
        cfg.PlotPoints = false;
        cfg.Title.clear();
        sel.PointIsSelected = false;
        // Marks a limit as not set. ExactTimeLimits compares for equality with this value, which a
        // Single holds exactly.
        axes.YViewMin = -99999;
        axes.YViewMax = -99999;
        axes.YTickInterval = 1;
        axes.YAxisType = AxisTypes::linear;
        axes.YAxisCutoff = 1;
        axes.YAxisLabel.clear();
        axes.YAxisTopMargin = 0;
        axes.YAxisBottomMargin = 0;
        axes.XViewMin = -99999;
        axes.XViewMax = -99999;
        axes.XTickInterval = 1;
        axes.XAxisType = AxisTypes::linear;
        axes.XAxisCutoff = 1;
        axes.XAxisLabel.clear();
        axes.XAxisLeftMargin = 0;
        axes.XAxisRightMargin = 0;
        cfg.DataNull = -999;
        cfg.MarkerSize = 35;
        axes.XBaseLog = 10;
        // Base and natural logarithm form a pair, here 10 and about 2.3026. Code that changes one
        // must change the other, as ReadBase does.
        axes.XBaseLn = static_cast<float>(std::log(10.0));
        axes.YBaseLog = 10;
        axes.YBaseLn = static_cast<float>(std::log(10.0));
    });
    // A title drawn before the host chooses a font uses the container's
    // font, so the title never has to cope with a missing font object.
    ContinueOnError([&] { cfg.TitleFont = site_.AmbientFont(); });

    ContinueOnError([&] {
        // The bound is inclusive, to reach element 128.
        for (int32_t i = 0; i <= kInitialSeriesSlots; ++i) {
            store.SeriesColour.at(i) = 0;
            // SelectPoint ignores requests for a series whose entry is 0.
            store.SeriesSelectable.at(i) = 1;
            store.SeriesLineWeight.at(i) = 1;
        }
    });

    // Elements 1 and 2 are horizontal, 3 and 4 vertical. SelectPoint adds to element 1 and
    // subtracts from element 4, so larger Y values lie higher. While both scales are 0, finite
    // data maps to (0, 100).
    ContinueOnError([&] {
        geo.XAxisScale = 0;
        geo.PickToleranceX = 10;
        geo.PlotRect[1] = 0;
        geo.PlotRect[2] = 100;
        geo.YAxisScale = 0;
        geo.PickToleranceY = 10;
        geo.PlotRect[3] = 0;
        geo.PlotRect[4] = 100;
    });

    ContinueOnError([&] {
        dev.OutputScale = 1.0f;
        dev.DefaultPenWidth = 1;
    });

    ContinueOnError([&] { ClearGraphics(); });

    ContinueOnError([&] {
        zoom.ScrollBusy = false;
        zoom.XaxisZoomCentre = 50;
        zoom.XaxisZoomRange = 100;
        zoom.YAxisZoomCentre = 50;
        zoom.YAxisZoomRange = 100;
    });
}

}  // namespace DuzezEvivaDiroduv
