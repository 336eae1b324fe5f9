// ControlCore: the chart control itself, behind the installed ControlCore.
//
// One class whose state is plain fields grouped into structs, and whose
// procedures are defined in the folder of their subsystem (src/model,
// src/scaling, src/render, src/plot, src/shell, src/interaction,
// src/overlay, src/output). The interface comes first (ControlCore's
// members forward to it); the state and the inner procedures follow, open to
// the library, graphctl and the tests, never to a host's build.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "DuzezEvivaDiroduv/DataRow.h"
#include "DuzezEvivaDiroduv/Enums.h"
#include "DuzezEvivaDiroduv/GraphControlEvents.h"
#include "DuzezEvivaDiroduv/platform/ControlSite.h"
#include "DuzezEvivaDiroduv/platform/DeviceContext.h"
#include "DuzezEvivaDiroduv/platform/PropertyBag.h"
#include "DuzezEvivaDiroduv/runtime/Array.h"
#include "DuzezEvivaDiroduv/runtime/Variant.h"

namespace DuzezEvivaDiroduv {

// Four Singles indexed 1 to 4 (element 0 unused): rectangles and ranges.
using Quad = std::array<float, 5>;

// ---- state groups -------------------------------------------------------

struct ChartSettings {
    int32_t ChartType = 0;
    std::string Title;
    platform::FontRef TitleFont;
    bool PlotPoints = false;
    bool DisplayLegend = false;
    bool DisplayAxes = true;
    bool SetMargins = false;
    int32_t MarkerSize = 35;
    float DataNull = -999.0f;
    bool DoZoom = false;
    // Beyond the interface: the control's own axis modes, off in a new instance.
    bool AutoTicks = false;
    bool XTickFixed = false, YTickFixed = false;
    bool AutoRangePadding = false;
    bool GridLines = false;
    bool MouseZoom = false;
    bool HoverReadout = false;
    bool Antialiasing = false;
    std::string TimeZone;  // IANA name; empty: UTC
};

struct AxisSettings {
    int32_t XAxisType = 0, YAxisType = 0;
    float XAxisCutoff = 1, YAxisCutoff = 1;
    float XBaseLog = 10, YBaseLog = 10;
    float XBaseLn = 2.302585f, YBaseLn = 2.302585f;
    float XTickInterval = 1, YTickInterval = 1;
    std::string XAxisLabel, YAxisLabel;
    float XAxisLeftMargin = 0, XAxisRightMargin = 0, YAxisTopMargin = 0, YAxisBottomMargin = 0;
    float XViewMin = -99999, XViewMax = -99999, YViewMin = -99999, YViewMax = -99999;
    float XFullMin = 0, XFullMax = 0, YFullMin = 0, YFullMax = 0;
    // A Time axis holds every coordinate (data, view, full range) as seconds
    // after its origin, which moves near the view so that Singles keep the
    // view's precision; 0 on other axes.
    double XTimeOrigin = 0, YTimeOrigin = 0;
    // The full range of a Time axis in absolute seconds, kept exact while the
    // origin moves (valid while it still rounds to the Single full range).
    double XFullExactMin = 0, XFullExactMax = 0, YFullExactMin = 0, YFullExactMax = 0;
};

struct ZoomSettings {
    int32_t ZoomXSplit = -1, ZoomXSplitLeft = 255, ZoomXSplitRight = 65280, ZoomXType = 1;
    int32_t ZoomYSplit = -1, ZoomYSplitTop = 255, ZoomYSplitBottom = 65280, ZoomYType = 1;
    float XaxisZoomCentre = 50, XaxisZoomRange = 100, YAxisZoomCentre = 50, YAxisZoomRange = 100;
    bool ScrollBusy = false;
};

struct SeriesStore {
    int32_t GroupCount = 0, SeriesCount = 0, MaxPoints = 0;
    Array<int32_t> GroupTable;          // 1..groups by 1..3: first series, last series, points
    Array<double> XData;                // 1..groups by 1..points, transformed
    Array<double> YData;                // 1..series by 0..points; column 0 the row tag
    Array<int32_t> PointMarkers;        // 1..series by 1..points
    Array<int32_t> PointMarkerColours;  // 1..series by 1..points; -1 series colour
    Array<int32_t> SeriesColour;        // 0..n
    Array<std::string> SeriesLegend;    // 0..n
    Array<uint8_t> SeriesSelectable;    // 0..n, 1 = True
    Array<int32_t> SeriesLineWeight;    // 0..n
};

struct SelectionState {
    bool PointIsSelected = false;
    std::array<int32_t, 3> SelectedPoint{};     // group, series within group, point
    std::array<int32_t, 2> SelectedPointPos{};  // drawing units
};

struct PlotGeometry {
    Quad PlotRect{0, 0, 100, 0, 100};
    Quad TransformedView{};
    float XAxisScale = 0, YAxisScale = 0;
    float PickToleranceX = 10, PickToleranceY = 10;
    int32_t PlotRightLimit = 0, PlotTopLimit = 0, YLabelHeight = 0, XLabelHeight = 0;
    float XTickStep = 0, YTickStep = 0;  // the steps the last drawing used, transformed units
};

enum class DrawTargetKind { Picture_graph, Printer };

struct DeviceMapping {
    platform::DcHandle DrawDC = 0;
    platform::DeviceContext* Device = nullptr;  // what DrawDC names, looked up once
    DrawTargetKind DrawTarget = DrawTargetKind::Picture_graph;
    float TwipsPerDevicePixelX = 15, TwipsPerDevicePixelY = 15;
    float OutputScale = 1.0f;
    float DeviceScale = 1.0f / 15;
    float DeviceXOffset = 0, DeviceYOffset = 0;
    bool DeviceLandscape = false;
    float LandscapeSpan = 0;
    bool MetafileMode = false;
    // The current drawing goes into a file device that the export set and
    // that draws at the drawing surface's own resolution (ExportSvg).
    bool SurfaceExportMode = false;
    Quad ClipRect{};
    platform::LogPen PenSpec;
    int32_t DefaultPenWidth = 1;
    platform::GdiHandle PenHandle = 0, OldPenHandle = 0, BrushHandle = 0;
    std::vector<platform::DevicePoint> PolyPoints;
    int32_t PolyPointsAllocated = 0;
    SingleArray RectX = SingleArray::Dim1(0, 4), RectY = SingleArray::Dim1(0, 4);
    platform::LogFont FontSpec;
    platform::GdiHandle FontHandle = 0, OldFontHandle = 0;
};

struct StreamState {
    bool StreamRecording = false;
    VariantArray StreamRecords;
    int32_t StreamCapacity = 64;
    int32_t StreamCount = 0;
};

struct OverlayState {
    VariantArray OverlayList;
    int32_t OverlayCapacity = 64;
    int32_t OverlayCount = 0;
    bool ChartDrawn = true;
    std::vector<PolygonTest> PolygonList;  // index 0 unused
    int32_t PolygonCount = 0;
    int32_t PolygonCapacity = 64;
    SingleArray OverlayPointsX, OverlayPointsY;
    int32_t OverlayPointsAllocated = 64;
    SingleArray ReplayPolyX, ReplayPolyY;
    // A chart recorded earlier (a graphics stream and its element count),
    // drawn by every drawing after the overlays, in drawing units on the
    // current device: how a saved stream reaches the screen, the printer and
    // the metafile export. Empty in a new instance.
    VariantArray RecordedChart;
    int32_t RecordedCount = 0;
};

// A view of both axes, as the zoom history keeps it: data units, seconds
// after the origin on a Time axis (exact, so a moved origin loses nothing).
struct ViewRange {
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
};

// The mouse and keyboard ways of zooming beyond the interface: a gesture in
// progress, the marks drawn in not-XOR on the surface (gone with the next
// drawing), the history of views.
struct GestureState {
    enum class Mode { None, Pending, Band, Pan };
    Mode mode = Mode::None;
    int16_t button = 0, shift = 0;
    float pressX = 0, pressY = 0;      // twips on the drawing surface
    ViewRange atPress;
    float scaleX = 0, scaleY = 0;      // the plot's scales at the press
    bool bandDrawn = false;
    Quad band{};                       // left, right, top, bottom of the drawn band
    bool hoverDrawn = false;
    std::array<int32_t, 2> hoverPos{};  // drawing units
    std::array<int32_t, 3> hovered{};   // group, global series, point; 0 none
    std::vector<ViewRange> back, forward;
};

struct AxisTicks;  // src/plot/AxisTicks.h
class ZoneRules;   // src/plot/ZoneRules.h
struct AxisPlan;   // src/plot/AxisPlan.h


// ---- the control ----------------------------------------------------------

class ControlCore : private platform::ControlHandlers {
public:
    // Creates a new instance on the given container (runs UserControl_Initialize).
    explicit ControlCore(platform::ControlSite& site);
    ~ControlCore() override;
    ControlCore(const ControlCore&) = delete;
    ControlCore& operator=(const ControlCore&) = delete;

    void SetEventSink(GraphControlEvents* sink) { events_ = sink ? sink : &noEvents_; }

    // ---- the interface, in its order (documented in DuzezEvivaDiroduv/GraphControl.h) ----
    int32_t BackColor() const;
    void BackColor(int32_t value);
    void DrawMarker(float x, float y, int32_t marker_ind, int32_t LineColour);
    void DrawText(float text_angle, float x, float y, const std::string& chstr);
    void DrawRectangle(float xdp1, float ydp1, float xdp2, float ydp2, int32_t BorderColour,
                       int32_t FillColour, int32_t LineWidth);
    void DrawPolygon(int32_t np, const SingleArray& xdpl, const SingleArray& ydpl,
                     int32_t BorderColour, int32_t FillColour, int32_t LineWidth);
    void ClearGraphics();
    void DrawGraphics();
    void DrawLine(float x1, float y1, float x2, float y2, int32_t LineColour, int32_t LineWidth);
    int32_t ForeColor() const;
    void ForeColor(int32_t value);
    float YAxisMax() const;
    void YAxisMax(float value);
    int32_t MarkerSize() const;
    void MarkerSize(int32_t value);
    float XaxisZoomCentre() const;
    void XaxisZoomCentre(float value);
    float XaxisZoomRange() const;
    void XaxisZoomRange(float value);
    float XBaseLog() const;
    void XBaseLog(float value);
    float YBaseLog() const;
    void YBaseLog(float value);
    float YAxisMin() const;
    void YAxisMin(float value);
    float YAxisZoomCentre() const;
    void YAxisZoomCentre(float value);
    float YAxisZoomRange() const;
    void YAxisZoomRange(float value);
    float YAxisCutoff() const;
    void YAxisCutoff(float value);
    float XAxisCutoff() const;
    void XAxisCutoff(float value);
    float DataNull() const;
    void DataNull(float value);
    float XAxisMin() const;
    void XAxisMin(float value);
    float XAxisMax() const;
    void XAxisMax(float value);
    bool Enabled() const;
    void Enabled(bool value);
    void SelectPoint(int32_t nGroup, int32_t Series, int32_t DataPoint, bool value);
    bool SelectPoint(int32_t& nGroup, int32_t& Series, int32_t& DataPoint) const;
    void ResetZoom();
    platform::FontRef Font() const;
    void Font(platform::FontRef value);
    Variant GraphicsStream(int32_t& numgraphics);
    int32_t PointMarker(int32_t nGroup, int32_t Series, int32_t DataPoint) const;
    void PointMarker(int32_t nGroup, int32_t Series, int32_t DataPoint, int32_t value);
    int32_t ChartType() const;
    void ChartType(int32_t value);
    float XAxisScale() const;
    int32_t XAxisType() const;
    void XAxisType(int32_t value);
    std::string XAxisLabel() const;
    void XAxisLabel(const std::string& value);
    std::string YAxisLabel() const;
    void YAxisLabel(const std::string& value);
    float YAxisScale() const;
    int32_t YAxisType() const;
    void YAxisType(int32_t value);
    void SetSeriesOptions(int32_t nGroup, int32_t Series, int32_t PlotColor = -1,
                          const std::string& Legend = "", int32_t iPlotMarker = 0,
                          int32_t iSelectable = -1, int32_t LineWeight = 1);
    void DrawGraphicsStream(int32_t devhDC, int32_t numgraphics, const Variant& GraphicsStream,
                            bool devLandscape, float devXsize, float devYsize, float devScale,
                            float devXoff, float devYoff);
    void Refresh();
    void Clear();
    bool DisplayLegend() const;
    void DisplayLegend(bool value);
    bool DisplayAxes() const;
    void DisplayAxes(bool value);
    bool DoZoom() const;
    void DoZoom(bool value);
    bool SetMargins() const;
    void SetMargins(bool value);
    float YAxisTopMargin() const;
    void YAxisTopMargin(float value);
    float YAxisBottomMargin() const;
    void YAxisBottomMargin(float value);
    float XAxisLeftMargin() const;
    void XAxisLeftMargin(float value);
    float XAxisRightMargin() const;
    void XAxisRightMargin(float value);
    void RegisterData(const VariantArray& RegData);
    void RegisterData(const std::vector<DataRow>& RegData);
    void set_pen_colour(int32_t irpt, int32_t& pcol);
    void RegisterMarker(const VariantArray& RegMarker, int32_t nGroup = -1, int32_t nSeries = -1,
                        int32_t nPoint = -1);
    void RegisterMarkerColour(const VariantArray& RegMarkerColour, int32_t nGroup = -1,
                              int32_t nSeries = -1, int32_t nPoint = -1);
    bool PlotPoints() const;
    void PlotPoints(bool value);
    std::string Title() const;
    void Title(const std::string& value);
    float YTickInterval() const;
    void YTickInterval(float value);
    int32_t ZoomXSplit() const;
    void ZoomXSplit(int32_t value);
    int32_t ZoomXSplitLeft() const;
    void ZoomXSplitLeft(int32_t value);
    int32_t ZoomXSplitRight() const;
    void ZoomXSplitRight(int32_t value);
    int32_t ZoomXType() const;
    void ZoomXType(int32_t value);
    int32_t ZoomYSplit() const;
    void ZoomYSplit(int32_t value);
    int32_t ZoomYSplitTop() const;
    void ZoomYSplitTop(int32_t value);
    int32_t ZoomYSplitBottom() const;
    void ZoomYSplitBottom(int32_t value);
    int32_t ZoomYType() const;
    void ZoomYType(int32_t value);
    float XTickInterval() const;
    void XTickInterval(float value);
    platform::FontRef TitleFont() const;
    void TitleFont(platform::FontRef value);
    int32_t BorderStyle() const;
    void BorderStyle(int32_t value);
    int32_t BackStyle() const;
    void BackStyle(int32_t value);

    bool AutoTicks() const;
    void AutoTicks(bool value);
    bool XTickFixed() const;
    void XTickFixed(bool value);
    bool YTickFixed() const;
    void YTickFixed(bool value);
    float XTickStep() const;
    float YTickStep() const;
    bool AutoRangePadding() const;
    void AutoRangePadding(bool value);
    bool GridLines() const;
    void GridLines(bool value);
    bool MouseZoom() const;
    void MouseZoom(bool value);
    bool HoverReadout() const;
    void HoverReadout(bool value);
    void ZoomBack();
    void ZoomForward();
    void ExportSvg(const std::string& path);
    bool Antialiasing() const;
    void Antialiasing(bool value);
    double XAxisMinExact() const;
    void XAxisMinExact(double value);
    double XAxisMaxExact() const;
    void XAxisMaxExact(double value);
    double YAxisMinExact() const;
    void YAxisMinExact(double value);
    double YAxisMaxExact() const;
    void YAxisMaxExact(double value);
    std::string TimeZone() const;
    void TimeZone(const std::string& value);

    // ---- container entry points ----
    void UserControl_ReadProperties(platform::PropertyBag& bag);
    void UserControl_WriteProperties(platform::PropertyBag& bag);
    // The saved switches beyond the interface, by their entry names.
    std::vector<std::pair<const char*, std::reference_wrapper<bool>>> ExtensionSwitches();
    std::vector<std::pair<const char*, double>> ExactTimeLimits() const;
    void ReadTimeSettings(platform::PropertyBag& bag);
    platform::ControlSite& Site() { return site_; }
    // A state field by the name the data models give it (for inspection).
    Variant InspectField(const std::string& name) const;

    // ---- state ----
    ChartSettings cfg;
    AxisSettings axes;
    ZoomSettings zoom;
    SeriesStore store;
    SelectionState sel;
    PlotGeometry geo;
    DeviceMapping dev;
    StreamState stream;
    OverlayState ovl;
    GestureState gesture;
    bool RefreshBusy = false;
    bool MouseBusy = false;
    // Widths of tick label texts in the drawing font, kept between drawings
    // (keyed by face, height and text) so a redraw measures nothing anew.
    std::unordered_map<std::string, float> LabelWidths;
    std::shared_ptr<const ZoneRules> zone_;  // loaded for cfg.TimeZone; null: UTC

    // ---- model ----
    void UserControl_Initialize();
    void NotifyChanged(const char* name);
    void ApplyHighlightSquare();  // the not-XOR square around SelectedPointPos
    // Marker range copy shared by RegisterMarker and RegisterMarkerColour.
    void CopyMarkerRange(const VariantArray& source, int32_t nGroup, int32_t nSeries,
                         int32_t nPoint, Array<int32_t>& target);

    // ---- scaling ----
    double AxisTransformX(const Variant& value) const;
    double AxisTransformY(const Variant& value) const;
    double AxisTransformX(double v) const;
    double AxisTransformY(double v) const;
    // Transformed coordinate back to data on a LogLinear axis.
    static double InverseTransform(double t, double base, double cutoff);
    // An axis coordinate (a stored value) back to data with the axis' own type.
    double DataValueX(double t) const;
    double DataValueY(double t) const;
    // A point as the events name it (group, series within the group, point)
    // in data units; False when the store has no such point.
    bool PointValues(int32_t group, int32_t series, int32_t point, double& x, double& y) const;
    // The store's series index of series `series` of a group; 0 when there is no such group.
    int32_t SeriesIndexOf(int32_t group, int32_t series) const;
    void PixelToData(float x, float y, float& xd, float& yd, int32_t& inview) const;
    // The same position in data units as Doubles (exact times on a Time axis).
    void PixelToDataExact(float x, float y, double& xd, double& yd) const;
    // The largest integral power of the base not above v (the cutoff rule).
    static float CutoffFor(float v, float baseLog, float baseLn);
    // Time axes (src/scaling/TimeOrigin.cpp): moves an axis's origin by
    // delta seconds, every coordinate it holds the other way.
    void MoveTimeOrigin(bool isX, double delta);
    // Moves the origin of a Time axis to the view (lo, hi, coordinates) when
    // the view lies so far from it that Singles would lose the view's
    // precision; returns the amount moved (0 for other axes).
    double TimeOriginNear(bool isX, double lo, double hi);
    void KeepTimePrecision();  // both axes, for their current views
    double TimeOriginAt(bool isX, double lo);  // to the whole second at or below lo; the amount moved
    // The full range as the zoom reset returns to it (exact on a Time axis).
    ViewRange FullView() const;
    // A registration's origin: its least value, unless the host set the range.
    void TimeOriginForData(bool isX, double least);
    bool IsTimeAxisOf(bool isX) const { return (isX ? axes.XAxisType : axes.YAxisType) == AxisTypes::Time; }
    // The zone the labels and readouts of Time axes use.
    const ZoneRules& Zone() const;
    // A time (seconds since 1970) as ISO 8601 text in that zone.
    std::string TimeText(double seconds) const;

    // ---- render ----
    void SetDrawDC(platform::DcHandle dc);
    platform::DevicePoint MapPoint(double x, double y) const;
    static int32_t OutCode(float x, float y, const Quad& rect);
    static int32_t ClipLine(float& x1, float& y1, float& x2, float& y2, const Quad& rect);
    static void PolygonExtent(int32_t np, const SingleArray& xdpl, const SingleArray& ydpl,
                              float& xmin, float& ymin, float& xmax, float& ymax);
    void DeviceLine(float x1, float y1, float x2, float y2, int32_t LineColour, int32_t LineWidth);
    void DevicePolygon(int32_t np, const SingleArray& xdpl, const SingleArray& ydpl,
                       int32_t BorderColour, int32_t FillColour);
    void DeviceRectangle(float xdp1, float ydp1, float xdp2, float ydp2, int32_t BorderColour,
                         int32_t FillColour);
    void DeviceText(float text_angle, float x, float y, const std::string& chstr);
    // The height DeviceText gives the chart's font on a device of that many units an inch.
    int32_t ChartFontHeight(double unitsPerInch) const;
    // The width of a chart text of that weight as the readers of the
    // metafile being drawn will set it, in twips; -1 outside a metafile
    // drawing or where the device cannot tell.
    double MetafileTextWidth(const std::string& text, int32_t weight) const;
    // The room a text takes that was measured `measured` twips wide: that,
    // or what the metafile's readers will give it where that is more.
    double RoomForText(double measured, const std::string& text, int32_t weight) const {
        return std::max(measured, MetafileTextWidth(text, weight));
    }
    void DrawAxisLabels(int32_t IsXLabel, float text_angle);
    void PlotMarker(float x, float y, int32_t marker_ind, int32_t LineColour);
    // The recorder of the graphics stream.
    void AppendRecord(std::initializer_list<Variant> elements);
    void RecordClipRect();
    // The drawing mode of the drawing target (13 copy, 10 not-xor).
    void SetTargetDrawMode(int16_t mode);
    platform::DcHandle TargetDC();  // device context of the drawing target

    // ---- plot ----
    void DrawGraph(int32_t LegendOnly);
    void ApplyMargins(Quad& rect);
    Quad BasePlotRect() const;
    void HostTickSteps(const Quad& tv, float& xStep, float& yStep) const;
    float PredictedLeftEdge(const Quad& view);
    bool ControlChoosesTicks() const;
    // Each returns True when it took the range from data that spread over
    // more than one value (a range that padding may widen).
    bool AutomaticRangeX();
    bool AutomaticRangeY();
    std::string DecimalFormat(float interval) const;
    std::string FormatTickLabel(float value, int32_t axisType, float cutoff, const std::string& fmt,
                                float base) const;
    void DrawLegend(int32_t LegendOnly);
    void DrawTitle(float text_angle);
    void DrawSeries();
    void DrawSelectionHighlight();
    // The ticks of one axis in one drawing, with their label texts and widths.
    AxisTicks ComputeAxisTicks(float first, float last, float step, int32_t axisType, float cutoff,
                               float base) const;
    void WidenLeftEdgeForYLabels(const AxisTicks& ticks);
    float LeftEdgeForYLabels(float left, const AxisTicks& ticks) const;
    // The automatic axes: ticks chosen for both axes, ranges padded, the room
    // the labels' common factors take (see src/plot/AutomaticAxes.cpp).
    AxisPlan PlanAxes(const Quad& rect, float xStep, float yStep, bool xPad, bool yPad);
    void DrawGridLines(const AxisTicks& xTicks, const AxisTicks& yTicks);
    void DrawTickSuffixes(const AxisTicks& xTicks, const AxisTicks& yTicks);
    void DrawYTicks(const AxisTicks& ticks);
    void DrawXTicks(const AxisTicks& ticks);

    // ---- shell ----
    void UserControl_Resize();
    void UserControl_Paint();

    // ---- interaction ----
    void HScroll_pan_Change();
    void HScroll_zoom_Change();
    void VScroll_pan_Change();
    void VScroll_zoom_Change();
    void HScroll_pan_Scroll() { HScroll_pan_Change(); }
    void HScroll_zoom_Scroll() { HScroll_zoom_Change(); }
    void VScroll_pan_Scroll() { VScroll_pan_Change(); }
    void VScroll_zoom_Scroll() { VScroll_zoom_Change(); }
    void Command_reset_Click();
    void mnuZoom_Click();
    void SyncZoomControls();
    void UserControl_MouseDown(int16_t& Button, int16_t& Shift, float& x, float& y);
    void UserControl_MouseMove(int16_t& Button, int16_t& Shift, float& x, float& y);
    void UserControl_MouseUp(int16_t& Button, int16_t& Shift, float& x, float& y);
    void UserControl_Click();
    void UserControl_DblClick();
    void UserControl_KeyDown(int16_t& KeyCode, int16_t& Shift);
    void UserControl_KeyPress(int16_t& KeyAscii);
    void UserControl_KeyUp(int16_t& KeyCode, int16_t& Shift);
    void Picture_graph_MouseDown(int16_t& Button, int16_t& Shift, float& x, float& y);
    void Picture_graph_MouseMove(int16_t& Button, int16_t& Shift, float& x, float& y);
    void Picture_graph_MouseUp(int16_t& Button, int16_t& Shift, float& x, float& y);
    void Picture_graph_Click();
    void Picture_graph_DblClick();
    void Picture_graph_KeyDown(int16_t& KeyCode, int16_t& Shift);
    void Picture_graph_KeyPress(int16_t& KeyAscii);
    void Picture_graph_KeyUp(int16_t& KeyCode, int16_t& Shift);
    // Beyond the interface: the mouse and key gestures (src/interaction/Gestures.cpp).
    void Picture_graph_MouseWheel(int16_t delta, int16_t Shift, float x, float y);
    void GesturePress(int16_t Button, int16_t Shift, float x, float y);
    void GestureMove(float x, float y);
    void GestureRelease(float x, float y);
    void NavigationKey(int16_t& KeyCode, int16_t Shift);
    void HoverAt(float x, float y);
    // Sets the view (transformed units), clamped to what can be shown, and
    // ends the change: the view before it into the history, one redraw, one
    // ZoomChanged. False when nothing changed.
    struct GestureAnchor {
        float x, y;     // twips on the drawing surface
        double tx, ty;  // the transformed point that stays there
    };
    bool ApplyGestureView(double xLo, double xHi, double yLo, double yHi, bool remember = true,
                          const GestureAnchor* anchor = nullptr);
    void KeepAnchor(const GestureAnchor& anchor);
    ViewRange CurrentView() const;
    void ShowView(const ViewRange& view);  // stores it, draws, raises ZoomChanged
    void ForgetSurfaceMarks();  // the surface was erased: no band or hover mark is on it
    // The selectable point nearest to (x, y), drawing units: its group, global
    // series index, point number and drawing position. False when none.
    bool FindNearestPoint(float x, float y, int32_t& group, int32_t& series, int32_t& point,
                          double& px, double& py) const;

    // ---- overlay ----
    // A data-unit position in drawing units with the geometry of the last drawing.
    void DataToDrawing(float x, float y, float& X, float& Y) const;
    void AppendOverlay(std::initializer_list<Variant> elements);
    // The records of a stream up to element `limit`, through the drawing
    // procedures with the current device mapping; what cannot be read ends it.
    void ReplayRecords(const VariantArray& s, int32_t limit);
    void DrawRecordedChart();

    // ---- output ----
    void mnuPrint_Click();
    void mnuEMF_Click();
    void mnuCopy_Click();
    void AskSaveFileName(std::string& FileName, std::string& DefExt, std::string& Filter,
                         std::string& Title, int32_t& Result);
    void ChangeDirectory(const std::string& Path);

    GraphControlEvents& Events() { return *events_; }

private:
    // platform::ControlHandlers: the container's events, routed to the handlers.
    void OnResize() override;
    void OnPaint() override;
    void OnClick(platform::SurfaceId s) override;
    void OnDblClick(platform::SurfaceId s) override;
    void OnKeyDown(platform::SurfaceId s, int16_t& KeyCode, int16_t& Shift) override;
    void OnKeyPress(platform::SurfaceId s, int16_t& KeyAscii) override;
    void OnKeyUp(platform::SurfaceId s, int16_t& KeyCode, int16_t& Shift) override;
    void OnMouseDown(platform::SurfaceId s, int16_t& Button, int16_t& Shift, float& x,
                     float& y) override;
    void OnMouseMove(platform::SurfaceId s, int16_t& Button, int16_t& Shift, float& x,
                     float& y) override;
    void OnMouseUp(platform::SurfaceId s, int16_t& Button, int16_t& Shift, float& x,
                   float& y) override;
    void OnScrollChange(platform::ScrollId bar) override;
    void OnScrollScroll(platform::ScrollId bar) override;
    void OnResetClick() override;
    void OnMenuClick(platform::MenuId item) override;
    void OnMouseWheel(platform::SurfaceId s, int16_t delta, int16_t Shift, float x, float y) override;

    platform::ControlSite& site_;
    GraphControlEvents noEvents_;
    GraphControlEvents* events_ = &noEvents_;
};

}  // namespace DuzezEvivaDiroduv
