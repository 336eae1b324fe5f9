// GraphControl: a charting control for scientific data, as a host uses it.
//
// Put it on a container (DuzezEvivaDiroduv/qt/QtControlSite.h, or a
// ChartWidget that holds both), register data, set its properties and call
// Refresh. Positions on the surface are twips (1440 an inch); data values
// are in the units of the data; colours are packed red + 256 green + 65536
// blue. Errors are RuntimeError (number, source, description). The control's
// state lives behind this class, so a change inside it changes no header.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DuzezEvivaDiroduv/DataRow.h"
#include "DuzezEvivaDiroduv/Enums.h"
#include "DuzezEvivaDiroduv/GraphControlEvents.h"
#include "DuzezEvivaDiroduv/platform/ControlSite.h"
#include "DuzezEvivaDiroduv/platform/PropertyBag.h"
#include "DuzezEvivaDiroduv/runtime/Array.h"
#include "DuzezEvivaDiroduv/runtime/Variant.h"

namespace DuzezEvivaDiroduv {

class ControlCore;  // the control's state and procedures, inside the library

class GraphControl {
public:
    // A new instance on the given container (the container's resize and
    // input reach it from now on).
    explicit GraphControl(platform::ControlSite& site);
    ~GraphControl();
    GraphControl(const GraphControl&) = delete;
    GraphControl& operator=(const GraphControl&) = delete;

    // Where the events go; nullptr: nowhere.
    void SetEventSink(GraphControlEvents* sink);

    // ---- the interface, in its order ----
    // Background colour of the control and its surfaces (packed red + 256 green + 65536 blue, or a system colour with the high bit set); drawn at the next Refresh.
    int32_t BackColor() const;
    void BackColor(int32_t value);
    // Overlay marker symbol marker_ind (1-7, 0 none) at data point (x, y), kept and drawn after every drawing; needs a drawn chart (ChartDrawn).
    void DrawMarker(float x, float y, int32_t marker_ind, int32_t LineColour);
    // Overlay text with the left end of its baseline at data point (x, y), turned text_angle degrees counter-clockwise.
    void DrawText(float text_angle, float x, float y, const std::string& chstr);
    // Overlay rectangle between two data corners; colour -1 leaves out the border or the fill; LineWidth in device units.
    void DrawRectangle(float xdp1, float ydp1, float xdp2, float ydp2, int32_t BorderColour, int32_t FillColour, int32_t LineWidth);
    // Overlay polygon of np data vertices (elements 1..np), also a target of PolygonSelected; colour -1 leaves out border or fill.
    void DrawPolygon(int32_t np, const SingleArray& xdpl, const SingleArray& ydpl, int32_t BorderColour, int32_t FillColour, int32_t LineWidth);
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
    // linear (0), LogLinear (1) or Time (2: seconds since 1970-01-01 00:00
    // UTC, calendar ticks); applies to data registered after the change.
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
    void SetSeriesOptions(int32_t nGroup, int32_t Series, int32_t PlotColor = -1, const std::string& Legend = "", int32_t iPlotMarker = 0, int32_t iSelectable = -1, int32_t LineWeight = 1);
    // Draws a stream from GraphicsStream on the host's device context at devScale device units per screen pixel, offsets added, turned a quarter with devLandscape.
    void DrawGraphicsStream(int32_t devhDC, int32_t numgraphics, const Variant& GraphicsStream, bool devLandscape, float devXsize, float devYsize, float devScale, float devXoff, float devYoff);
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
    void RegisterMarker(const VariantArray& RegMarker, int32_t nGroup = -1, int32_t nSeries = -1, int32_t nPoint = -1);
    // Marker colours of many points in the same way (-1: the series colour).
    void RegisterMarkerColour(const VariantArray& RegMarkerColour, int32_t nGroup = -1, int32_t nSeries = -1, int32_t nPoint = -1);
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
    // The range limits as Doubles: on a Time axis exact to well below a
    // second at any date (the Single range properties give the nearest
    // Single); elsewhere the Single limits themselves. -99999 when unset.
    double XAxisMinExact() const;
    void XAxisMinExact(double value);
    double XAxisMaxExact() const;
    void XAxisMaxExact(double value);
    double YAxisMinExact() const;
    void YAxisMinExact(double value);
    double YAxisMaxExact() const;
    void YAxisMaxExact(double value);
    // The IANA zone (such as "Europe/Berlin") in which Time axes label and
    // report times, daylight saving included; "" is UTC. An unknown zone
    // raises 380 and the zone in use stays.
    std::string TimeZone() const;
    void TimeZone(const std::string& value);


    // ---- the container's entry points ----
    // The design-time settings from and to the container's property store.
    void UserControl_ReadProperties(platform::PropertyBag& bag);
    void UserControl_WriteProperties(platform::PropertyBag& bag);
    platform::ControlSite& Site();

private:
    friend ControlCore& Core(GraphControl& control);
    friend const ControlCore& Core(const GraphControl& control);
    std::unique_ptr<ControlCore> core_;
};

// The control behind a GraphControl (declared for the library, graphctl and
// the tests in src/model/ControlCore.h).
ControlCore& Core(GraphControl& control);
const ControlCore& Core(const GraphControl& control);

}  // namespace DuzezEvivaDiroduv
