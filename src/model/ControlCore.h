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

// A view of both axes, data units, as the zoom history keeps it.
struct ViewRange {
    float XMin = 0, XMax = 0, YMin = 0, YMax = 0;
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

    // ---- public interface, in interface order ----
    // Background colour of the control and its surfaces (packed red + 256 green + 65536 blue, or a system colour with the high bit set); drawn at the next Refresh.
    int32_t BackColor() const;
    void BackColor(int32_t value);
    // Overlay marker symbol marker_ind (1-7, 0 none) at data point (x, y), kept and drawn after every drawing; needs a drawn chart (ChartDrawn).
    void DrawMarker(float x, float y, int32_t marker_ind, int32_t LineColour);
    // Overlay text with the left end of its baseline at data point (x, y), turned text_angle degrees counter-clockwise.
    void DrawText(float text_angle, float x, float y, const std::string& chstr);
    // Overlay rectangle between two data corners; colour -1 leaves out the border or the fill; LineWidth in device units.
    void DrawRectangle(float xdp1, float ydp1, float xdp2, float ydp2, int32_t BorderColour,
                       int32_t FillColour, int32_t LineWidth);
    // Overlay polygon of np data vertices (elements 1..np), also a target of PolygonSelected; colour -1 leaves out border or fill.
    void DrawPolygon(int32_t np, const SingleArray& xdpl, const SingleArray& ydpl,
                     int32_t BorderColour, int32_t FillColour, int32_t LineWidth);
    // Forgets every overlay and polygon.
    void ClearGraphics();
    // Draws the kept overlays on the surface (every drawing does so itself).
    void DrawGraphics();
    // Overlay line between two data points; LineWidth in device units.
    void DrawLine(float x1, float y1, float x2, float y2, int32_t LineColour, int32_t LineWidth);
    // Foreground colour of the control surface (packed colour).
    int32_t ForeColor() const;
    void ForeColor(int32_t value);
    // Upper end of the Y view, data units; a write sets the view and the full range (-99999, or not above the minimum: taken from the data at the next drawing).
    float YAxisMax() const;
    void YAxisMax(float value);
    // Size of the marker symbols, twips (35).
    int32_t MarkerSize() const;
    void MarkerSize(int32_t value);
    // Centre of the X view as a per cent of the full range; a write moves the view and redraws (with DoZoom).
    float XaxisZoomCentre() const;
    void XaxisZoomCentre(float value);
    // Width of the X view as a per cent of the full range; a write zooms and redraws (with DoZoom).
    float XaxisZoomRange() const;
    void XaxisZoomRange(float value);
    // Logarithm base of a LogLinear X axis (10); a value with no logarithm is refused, nothing changes.
    float XBaseLog() const;
    void XBaseLog(float value);
    // Logarithm base of a LogLinear Y axis (10).
    float YBaseLog() const;
    void YBaseLog(float value);
    // Lower end of the Y view, data units; -99999 means taken from the data.
    float YAxisMin() const;
    void YAxisMin(float value);
    // Centre of the Y view as a per cent of the full range.
    float YAxisZoomCentre() const;
    void YAxisZoomCentre(float value);
    // Height of the Y view as a per cent of the full range.
    float YAxisZoomRange() const;
    void YAxisZoomRange(float value);
    // Half width of the linear band around zero of a LogLinear Y axis, held as a whole power of the base (1).
    float YAxisCutoff() const;
    void YAxisCutoff(float value);
    // Half width of the linear band of a LogLinear X axis (1).
    float XAxisCutoff() const;
    void XAxisCutoff(float value);
    // Y values within 0.1 of this (-999), or below -1e30, are gaps; applies at the next RegisterData.
    float DataNull() const;
    void DataNull(float value);
    // Lower end of the X view, data units; -99999 means taken from the data.
    float XAxisMin() const;
    void XAxisMin(float value);
    // Upper end of the X view, data units; -99999 means taken from the data.
    float XAxisMax() const;
    void XAxisMax(float value);
    // False: the control takes no input.
    bool Enabled() const;
    void Enabled(bool value);
    // Selects (value True) the point of a group's series and draws its highlight, or takes the selection away; invalid indices change nothing.
    void SelectPoint(int32_t nGroup, int32_t Series, int32_t DataPoint, bool value);
    // True when a point is selected, writing its group, series within the group and point number.
    bool SelectPoint(int32_t& nGroup, int32_t& Series, int32_t& DataPoint) const;
    // The view back to the full range; redraws and raises ZoomChanged.
    void ResetZoom();
    // Font of the control surface, which measures every text; a Set with no object raises 91.
    platform::FontRef Font() const;
    void Font(platform::FontRef value);
    // The whole chart as drawing records (0-based array of Variants, records from element 1), its element count written back; numgraphics below 0 gives the legend alone.
    Variant GraphicsStream(int32_t& numgraphics);
    // Marker symbol of one point (0 none); an index outside the store raises 9.
    int32_t PointMarker(int32_t nGroup, int32_t Series, int32_t DataPoint) const;
    void PointMarker(int32_t nGroup, int32_t Series, int32_t DataPoint, int32_t value);
    // Point (0), Line (1) or Bar (2) for series whose row tag does not say otherwise.
    int32_t ChartType() const;
    void ChartType(int32_t value);
    // Drawing units (twips) per transformed X unit in the last drawing; 0 before one.
    float XAxisScale() const;
    // linear (0) or LogLinear (1); applies to data registered after the change.
    int32_t XAxisType() const;
    void XAxisType(int32_t value);
    // Text under the X axis; empty: none.
    std::string XAxisLabel() const;
    void XAxisLabel(const std::string& value);
    // Text beside the Y axis, reading upwards; empty: none.
    std::string YAxisLabel() const;
    void YAxisLabel(const std::string& value);
    // Drawing units (twips) per transformed Y unit in the last drawing; 0 before one.
    float YAxisScale() const;
    // linear (0) or LogLinear (1).
    int32_t YAxisType() const;
    void YAxisType(int32_t value);
    // Colour, legend text, marker of every point, selectability (0 or 1) and line weight of a group's series; -1 keeps a value; invalid indices show a message box.
    void SetSeriesOptions(int32_t nGroup, int32_t Series, int32_t PlotColor = -1,
                          const std::string& Legend = "", int32_t iPlotMarker = 0,
                          int32_t iSelectable = -1, int32_t LineWeight = 1);
    // Draws a stream from GraphicsStream on the host's device context at devScale device units per screen pixel, offsets added, turned a quarter with devLandscape.
    void DrawGraphicsStream(int32_t devhDC, int32_t numgraphics, const Variant& GraphicsStream,
                            bool devLandscape, float devXsize, float devYsize, float devScale,
                            float devXoff, float devYoff);
    // Draws the chart on its surface (and the zoom controls with DoZoom); never raises.
    void Refresh();
    // Empties the data store and the overlays.
    void Clear();
    // True: a legend column at the right for series with a legend text.
    bool DisplayLegend() const;
    void DisplayLegend(bool value);
    // False: no frame, ticks, labels, title or legend; the plot fills the surface.
    bool DisplayAxes() const;
    void DisplayAxes(bool value);
    // True: the zoom and pan scroll bars, the location strips and the reset button are shown; the layout and the chart follow at once.
    bool DoZoom() const;
    void DoZoom(bool value);
    // True: the four margin properties above 0 place the plot's edges.
    bool SetMargins() const;
    void SetMargins(bool value);
    // With SetMargins: the plot's bottom edge this far above the surface's bottom, twips.
    float YAxisTopMargin() const;
    void YAxisTopMargin(float value);
    // With SetMargins: the plot's top edge at this y, twips.
    float YAxisBottomMargin() const;
    void YAxisBottomMargin(float value);
    // With SetMargins: the plot's left edge at this x, twips.
    float XAxisLeftMargin() const;
    void XAxisLeftMargin(float value);
    // With SetMargins: the plot's right edge this far left of the room the legend leaves, twips.
    float XAxisRightMargin() const;
    void XAxisRightMargin(float value);
    // Replaces the data: per group an X row then one Y row per series, column 0 the row tag (1 starts a group; -4 bars, -2/-3 lines, -1..-3 legend sample), Empty ending a row.
    void RegisterData(const VariantArray& RegData);
    // The same registration from rows of doubles, without a Variant per
    // value: same layout, same rules, same store as the Variant form.
    // The same from rows of doubles (NaN an Empty cell), without a Variant per value.
    void RegisterData(const std::vector<DataRow>& RegData);
    // Writes the default colour of the irpt-th series of a group into pcol.
    void set_pen_colour(int32_t irpt, int32_t& pcol);
    // Marker symbols of many points from an array shaped like RegisterData's Y rows, all groups, one group, one series or one point (-1 not given).
    void RegisterMarker(const VariantArray& RegMarker, int32_t nGroup = -1, int32_t nSeries = -1,
                        int32_t nPoint = -1);
    // Marker colours of many points in the same way (-1: the series colour).
    void RegisterMarkerColour(const VariantArray& RegMarkerColour, int32_t nGroup = -1,
                              int32_t nSeries = -1, int32_t nPoint = -1);
    // True: a Line chart marks its points too.
    bool PlotPoints() const;
    void PlotPoints(bool value);
    // Text centred over the plot; empty: none.
    std::string Title() const;
    void Title(const std::string& value);
    // Y tick step of a linear axis, data units (1); with AutoTicks only where YTickFixed.
    float YTickInterval() const;
    void YTickInterval(float value);
    // Where the X location strip changes from its left to its right colour, per cent of its length (0 or less: one colour).
    int32_t ZoomXSplit() const;
    void ZoomXSplit(int32_t value);
    // Colour of the X strip left of the split (packed).
    int32_t ZoomXSplitLeft() const;
    void ZoomXSplitLeft(int32_t value);
    // Colour of the X strip right of the split.
    int32_t ZoomXSplitRight() const;
    void ZoomXSplitRight(int32_t value);
    // What an X zoom step keeps: the left end (0), the centre (1) or the right end (2).
    int32_t ZoomXType() const;
    void ZoomXType(int32_t value);
    // Where the Y location strip changes from its top to its bottom colour, per cent (0 or less: one colour).
    int32_t ZoomYSplit() const;
    void ZoomYSplit(int32_t value);
    // Colour of the Y strip above the split.
    int32_t ZoomYSplitTop() const;
    void ZoomYSplitTop(int32_t value);
    // Colour of the Y strip below the split.
    int32_t ZoomYSplitBottom() const;
    void ZoomYSplitBottom(int32_t value);
    // What a Y zoom step keeps: the top (0), the centre (1) or the bottom (2).
    int32_t ZoomYType() const;
    void ZoomYType(int32_t value);
    // X tick step of a linear axis, data units (1); with AutoTicks only where XTickFixed.
    float XTickInterval() const;
    void XTickInterval(float value);
    // Face and size of every drawn text (titles, labels, ticks, legend, overlays).
    platform::FontRef TitleFont() const;
    void TitleFont(platform::FontRef value);
    // None (0) or Solid (1) border around the control.
    int32_t BorderStyle() const;
    void BorderStyle(int32_t value);
    // Transparent (0) or Opaque (1) control surface.
    int32_t BackStyle() const;
    void BackStyle(int32_t value);

    // ---- beyond the interface: appended members, off in a new instance ----
    // True: each drawing chooses the tick steps of the linear axes itself, from
    // the view range, the plot's length and the labels' extents; labels are
    // exact, with a common power of ten or offset where they would be long,
    // and never overlap (also on LogLinear axes). False: XTickInterval and
    // YTickInterval rule, as before.
    bool AutoTicks() const;
    void AutoTicks(bool value);
    // While AutoTicks is True, True keeps the host's XTickInterval (YTickInterval) on that axis.
    bool XTickFixed() const;
    void XTickFixed(bool value);
    bool YTickFixed() const;
    void YTickFixed(bool value);
    // The tick steps the last drawing used (transformed units); 0 before any drawing.
    float XTickStep() const;
    float YTickStep() const;
    // True: a range taken from the data is widened so no point lies on the
    // frame (to the next tick when that adds at most 10% of the span, else by
    // 5%). A range the host set is never changed.
    bool AutoRangePadding() const;
    void AutoRangePadding(bool value);
    // True: light grey lines across the plot at the major ticks, under the series.
    bool GridLines() const;
    void GridLines(bool value);
    // True: the wheel zooms about the cursor (Ctrl: X only, Shift: Y only), a
    // left drag draws a box to zoom to, a middle or Shift+left drag pans; the
    // arrows pan, + and - zoom, Home resets, Backspace or Alt+Left goes back,
    // Alt+Right forward, Escape drops a box. A host's KeyDown that sets
    // KeyCode to 0 keeps the key from the control. Each change ends with one
    // redraw and one ZoomChanged.
    bool MouseZoom() const;
    void MouseZoom(bool value);
    // True: the point nearest the mouse within the pick tolerance is marked
    // and reported by PointHovered.
    bool HoverReadout() const;
    void HoverReadout(bool value);
    // Back to the view before the last mouse or key zoom, and forward again;
    // ResetZoom clears the history.
    void ZoomBack();
    void ZoomForward();
    // Writes the chart as the drawing surface shows it (its size in pixels,
    // its background, without the marks of a gesture in progress) to an SVG
    // 1.1 file at path; the screen stays as it is. Error 75 when the file
    // cannot be written (what was at the path stays), 32007 when the drawing
    // fails (no file is left).
    void ExportSvg(const std::string& path);
    // True: lines, markers and fills are drawn smooth (antialiased) on raster
    // surfaces (screen, PNG, printer); False: the exact one-pixel drawing.
    bool Antialiasing() const;
    void Antialiasing(bool value);

    // ---- container entry points ----
    void UserControl_ReadProperties(platform::PropertyBag& bag);
    void UserControl_WriteProperties(platform::PropertyBag& bag);
    // The saved switches beyond the interface, by their entry names.
    std::vector<std::pair<const char*, std::reference_wrapper<bool>>> ExtensionSwitches();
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
    void PixelToData(float x, float y, float& xd, float& yd, int32_t& inview) const;
    // The largest integral power of the base not above v (the cutoff rule).
    static float CutoffFor(float v, float baseLog, float baseLn);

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
