// Placeholders for members whose subsystem is still being written: each
// raises 438 until its real definition (a strong symbol) replaces it.
// This file goes away once every member exists.
#include "DuzezEvivaDiroduv/GraphControl.h"

#pragma GCC diagnostic ignored "-Wreturn-type"

namespace DuzezEvivaDiroduv {
__attribute__((weak)) int32_t GraphControl::BackColor() const { Raise(ErrorNumber::NotSupported); }
// Getter and setter are overloads told apart by their parameters, so they are two separate
// symbols. Defining one elsewhere leaves the other raising: a property can be readable while
// assigning to it still fails. The value passed in is not looked at.
__attribute__((weak)) void GraphControl::BackColor(int32_t value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::DrawMarker(float x, float y, int32_t marker_ind, int32_t LineColour) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::DrawText(float text_angle, float x, float y, const std::string& chstr) { Raise(ErrorNumber::NotSupported); }
// A strong definition takes over only if its object file takes part in the link. A linker normally
// does not pull a member out of a static library for a symbol that already has a weak definition,
// so a definition kept in such a library can be passed over without any message, and this body
// stays in use.
__attribute__((weak)) void GraphControl::DrawRectangle(float xdp1, float ydp1, float xdp2, float ydp2, int32_t BorderColour, int32_t FillColour, int32_t LineWidth) { Raise(ErrorNumber::NotSupported); }
// The count np travels beside the arrays and is not compared with them here: zero, a negative
// count and one beyond the arrays' bounds all end in the same error as a valid polygon.
__attribute__((weak)) void GraphControl::DrawPolygon(int32_t np, const SingleArray& xdpl, const SingleArray& ydpl, int32_t BorderColour, int32_t FillColour, int32_t LineWidth) { Raise(ErrorNumber::NotSupported); }
// A void member such as this one would merely do nothing if Raise came back; the members that
// return a value have no such fallback.
__attribute__((weak)) void GraphControl::ClearGraphics() { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::DrawGraphics() { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::DrawLine(float x1, float y1, float x2, float y2, int32_t LineColour, int32_t LineWidth) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) int32_t GraphControl::ForeColor() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::ForeColor(int32_t value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) float GraphControl::YAxisMax() const { Raise(ErrorNumber::NotSupported); }
// The limit is a float, which holds every whole number exactly only up to 16777216. A caller
// passing 16777217 has it rounded to 16777216 before the body is entered, so no definition with
// this signature can recover the lost unit.
__attribute__((weak)) void GraphControl::YAxisMax(float value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) int32_t GraphControl::MarkerSize() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::MarkerSize(int32_t value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) float GraphControl::XaxisZoomCentre() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::XaxisZoomCentre(float value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) float GraphControl::XaxisZoomRange() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::XaxisZoomRange(float value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) float GraphControl::XBaseLog() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::XBaseLog(float value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) float GraphControl::YBaseLog() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::YBaseLog(float value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) float GraphControl::YAxisMin() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::YAxisMin(float value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) float GraphControl::YAxisZoomCentre() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::YAxisZoomCentre(float value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) float GraphControl::YAxisZoomRange() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::YAxisZoomRange(float value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) float GraphControl::YAxisCutoff() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::YAxisCutoff(float value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) float GraphControl::XAxisCutoff() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::XAxisCutoff(float value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) float GraphControl::DataNull() const { Raise(ErrorNumber::NotSupported); }
// The marker value arrives as a float, so 0.1 has already become the nearest Single and no longer
// equals the double 0.1, while a whole number such as -9999 arrives exactly. Code comparing it
// with double data has to allow for that, as StoreRows does by handing the float itself to
// IsMissingValue.
__attribute__((weak)) void GraphControl::DataNull(float value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) float GraphControl::XAxisMin() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::XAxisMin(float value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) float GraphControl::XAxisMax() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::XAxisMax(float value) { Raise(ErrorNumber::NotSupported); }
// The error is not reported as false: control leaves before any bool exists, so a condition
// testing Enabled() takes neither of its branches.
__attribute__((weak)) bool GraphControl::Enabled() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::Enabled(bool value) { Raise(ErrorNumber::NotSupported); }
// The number of arguments selects the overload: four, with the bool last, reach this one, and
// three reach the const one below. The indices come by value here, so the caller's variables
// cannot change.
__attribute__((weak)) void GraphControl::SelectPoint(int32_t nGroup, int32_t Series, int32_t DataPoint, bool value) { Raise(ErrorNumber::NotSupported); }
// The three indices are non-const references, so callers need int32_t variables; literals do not
// bind. The method is const and hands its answer back through them and the bool. When it raises,
// the variables still hold what the caller put there and must not be read as a selection.
__attribute__((weak)) bool GraphControl::SelectPoint(int32_t& nGroup, int32_t& Series, int32_t& DataPoint) const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::ResetZoom() { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) platform::FontRef GraphControl::Font() const { Raise(ErrorNumber::NotSupported); }
// A null font gets the same error as a usable one, because the argument is not examined;
// ControlCore::Font instead raises ObjectNotSet for null before it touches the surface. Taking the
// reference by value lets a definition move it into place, as that setter does.
__attribute__((weak)) void GraphControl::Font(platform::FontRef value) { Raise(ErrorNumber::NotSupported); }
// The count comes back through numgraphics beside the returned Variant. After the error the
// variable keeps its earlier value, so it says nothing about the number of records.
__attribute__((weak)) Variant GraphControl::GraphicsStream(int32_t& numgraphics) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) int32_t GraphControl::PointMarker(int32_t nGroup, int32_t Series, int32_t DataPoint) const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::PointMarker(int32_t nGroup, int32_t Series, int32_t DataPoint, int32_t value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) int32_t GraphControl::ChartType() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::ChartType(int32_t value) { Raise(ErrorNumber::NotSupported); }
// XAxisScale, like YAxisScale below, has a getter and no setter in this list, unlike the
// properties around it.
__attribute__((weak)) float GraphControl::XAxisScale() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) int32_t GraphControl::XAxisType() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::XAxisType(int32_t value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) std::string GraphControl::XAxisLabel() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::XAxisLabel(const std::string& value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) std::string GraphControl::YAxisLabel() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::YAxisLabel(const std::string& value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) float GraphControl::YAxisScale() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) int32_t GraphControl::YAxisType() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::YAxisType(int32_t value) { Raise(ErrorNumber::NotSupported); }
// ControlCore::SetSeriesOptions has the same parameter list and reads an empty legend, a negative
// colour or selectable value, a zero marker and a line weight of zero or less as leave unchanged.
// Here even a call made up of just those values raises.
__attribute__((weak)) void GraphControl::SetSeriesOptions(int32_t nGroup, int32_t Series, int32_t PlotColor, const std::string& Legend, int32_t iPlotMarker, int32_t iSelectable, int32_t LineWeight) { Raise(ErrorNumber::NotSupported); }
// The parameter GraphicsStream has the same name as the member function and hides it inside the
// body. A definition that also wants to call the member has to write this->GraphicsStream(...).
__attribute__((weak)) void GraphControl::DrawGraphicsStream(int32_t devhDC, int32_t numgraphics, const Variant& GraphicsStream, bool devLandscape, float devXsize, float devYsize, float devScale, float devXoff, float devYoff) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::Refresh() { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::Clear() { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) bool GraphControl::DisplayLegend() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::DisplayLegend(bool value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) bool GraphControl::DisplayAxes() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::DisplayAxes(bool value) { Raise(ErrorNumber::NotSupported); }
// DoZoom and, below it, SetMargins read like commands but are properties: the form without
// arguments is const and returns the flag, the form with a bool takes the new one. Calling
// DoZoom() therefore asks and does not act.
__attribute__((weak)) bool GraphControl::DoZoom() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::DoZoom(bool value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) bool GraphControl::SetMargins() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::SetMargins(bool value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) float GraphControl::YAxisTopMargin() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::YAxisTopMargin(float value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) float GraphControl::YAxisBottomMargin() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::YAxisBottomMargin(float value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) float GraphControl::XAxisLeftMargin() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::XAxisLeftMargin(float value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) float GraphControl::XAxisRightMargin() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::XAxisRightMargin(float value) { Raise(ErrorNumber::NotSupported); }
// Raises for every array, an empty one included. ControlCore::RegisterData with this signature
// instead passes over cells it cannot read and treats an array that is empty or not
// two-dimensional as having no rows.
__attribute__((weak)) void GraphControl::RegisterData(const VariantArray& RegData) { Raise(ErrorNumber::NotSupported); }
// The colour is returned through pcol, which keeps the caller's value when the call raises.
// ControlCore::set_pen_colour follows the same rule: for irpt = -1, -1 % 16 is -1, and it raises
// before assigning, while irpt = 16 wraps to entry 0.
__attribute__((weak)) void GraphControl::set_pen_colour(int32_t irpt, int32_t& pcol) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::RegisterMarker(const VariantArray& RegMarker, int32_t nGroup, int32_t nSeries, int32_t nPoint) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::RegisterMarkerColour(const VariantArray& RegMarkerColour, int32_t nGroup, int32_t nSeries, int32_t nPoint) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) bool GraphControl::PlotPoints() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::PlotPoints(bool value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) std::string GraphControl::Title() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::Title(const std::string& value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) float GraphControl::YTickInterval() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::YTickInterval(float value) { Raise(ErrorNumber::NotSupported); }
// The split and its left and right parts are separate properties, each with its own getter and
// setter symbol, so each of the six has to be defined before a caller can set and read back all
// three values.
__attribute__((weak)) int32_t GraphControl::ZoomXSplit() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::ZoomXSplit(int32_t value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) int32_t GraphControl::ZoomXSplitLeft() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::ZoomXSplitLeft(int32_t value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) int32_t GraphControl::ZoomXSplitRight() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::ZoomXSplitRight(int32_t value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) int32_t GraphControl::ZoomXType() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::ZoomXType(int32_t value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) int32_t GraphControl::ZoomYSplit() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::ZoomYSplit(int32_t value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) int32_t GraphControl::ZoomYSplitTop() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::ZoomYSplitTop(int32_t value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) int32_t GraphControl::ZoomYSplitBottom() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::ZoomYSplitBottom(int32_t value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) int32_t GraphControl::ZoomYType() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::ZoomYType(int32_t value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) float GraphControl::XTickInterval() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::XTickInterval(float value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) platform::FontRef GraphControl::TitleFont() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::TitleFont(platform::FontRef value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) int32_t GraphControl::BorderStyle() const { Raise(ErrorNumber::NotSupported); }
// The style is not range-checked here: 0 and 32768 fail alike with NotSupported.
// ControlCore::BorderStyle accepts -32768 to 32767 and raises Overflow for 32768 before the
// surface is changed.
__attribute__((weak)) void GraphControl::BorderStyle(int32_t value) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) int32_t GraphControl::BackStyle() const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::BackStyle(int32_t value) { Raise(ErrorNumber::NotSupported); }
// Raises before the bag is read, so no field is half loaded. The write below likewise leaves the
// bag without a partial set of values.
__attribute__((weak)) void GraphControl::UserControl_ReadProperties(platform::PropertyBag& bag) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::UserControl_WriteProperties(platform::PropertyBag& bag) { Raise(ErrorNumber::NotSupported); }
// The name is not looked up, so a known field and a misspelt one give the same error; a caller
// cannot use it to learn whether a field exists.
__attribute__((weak)) Variant GraphControl::InspectField(const std::string& name) const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::UserControl_Initialize() { Raise(ErrorNumber::NotSupported); }
// The setters in SurfaceProperties.cpp and StoreAndNotify store first and notify last. With a
// setter of that order calling this body, the new value is already in place when the error reaches
// the caller, so the error does not mean that the assignment was undone.
__attribute__((weak)) void GraphControl::NotifyChanged(const char* name) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::ApplyHighlightSquare() { Raise(ErrorNumber::NotSupported); }
// Takes the same source and position arguments as RegisterMarker and RegisterMarkerColour and adds
// the table to fill, whose element type is that of the store's PointMarkers and
// PointMarkerColours. The target is left as it was.
__attribute__((weak)) void GraphControl::CopyMarkerRange(const VariantArray& source, int32_t nGroup, int32_t nSeries, int32_t nPoint, Array<int32_t>& target) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) double GraphControl::AxisTransformX(const Variant& value) const { Raise(ErrorNumber::NotSupported); }
// The Variant and double forms are separate symbols and are best replaced together. StoreRows
// relies on such a pair in ControlCore: a Y cell that already is a number goes to the double form,
// one that needs converting goes to the Variant form, so a lone replacement would make rows of
// mixed cells fail in part.
__attribute__((weak)) double GraphControl::AxisTransformY(const Variant& value) const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) double GraphControl::AxisTransformX(double v) const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) double GraphControl::AxisTransformY(double v) const { Raise(ErrorNumber::NotSupported); }
// Base and cutoff arrive as arguments, so one function can serve both axes, where the forward
// transforms come in an X and a Y form.
__attribute__((weak)) double GraphControl::InverseTransform(double t, double base, double cutoff) { Raise(ErrorNumber::NotSupported); }
// The method is const and returns void, so its results leave only through xd, yd and inview. After
// the error all three hold the caller's earlier values; inview in particular does not then say
// whether the point lies in view.
__attribute__((weak)) void GraphControl::PixelToData(float x, float y, float& xd, float& yd, int32_t& inview) const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) float GraphControl::CutoffFor(float v, float baseLog, float baseLn) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::SetDrawDC(platform::DcHandle dc) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) platform::DevicePoint GraphControl::MapPoint(double x, double y) const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) int32_t GraphControl::OutCode(float x, float y, const Quad& rect) { Raise(ErrorNumber::NotSupported); }
// The end points are non-const references, so a definition may overwrite the caller's coordinates
// with clipped ones; a caller that still needs the unclipped line has to keep a copy. OutCode
// above takes its point by value and cannot do this.
__attribute__((weak)) int32_t GraphControl::ClipLine(float& x1, float& y1, float& x2, float& y2, const Quad& rect) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::PolygonExtent(int32_t np, const SingleArray& xdpl, const SingleArray& ydpl, float& xmin, float& ymin, float& xmax, float& ymax) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::DeviceLine(float x1, float y1, float x2, float y2, int32_t LineColour, int32_t LineWidth) { Raise(ErrorNumber::NotSupported); }
// DevicePolygon and DeviceRectangle have no LineWidth parameter, unlike DrawPolygon and
// DrawRectangle, so a caller passing a shape on from one level to the other has to deal with the
// width separately. DeviceLine does take it.
__attribute__((weak)) void GraphControl::DevicePolygon(int32_t np, const SingleArray& xdpl, const SingleArray& ydpl, int32_t BorderColour, int32_t FillColour) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::DeviceRectangle(float xdp1, float ydp1, float xdp2, float ydp2, int32_t BorderColour, int32_t FillColour) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::DeviceText(float text_angle, float x, float y, const std::string& chstr) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::DrawAxisLabels(int32_t IsXLabel, float text_angle) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::PlotMarker(float x, float y, int32_t marker_ind, int32_t LineColour) { Raise(ErrorNumber::NotSupported); }
// The array behind an initializer_list built from braces in the call lives only until that call's
// full expression ends. A definition must copy the Variants it wants to keep; storing the list
// itself would leave it pointing at destroyed elements.
__attribute__((weak)) void GraphControl::AppendRecord(std::initializer_list<Variant> elements) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::RecordClipRect() { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::SetTargetDrawMode(int16_t mode) { Raise(ErrorNumber::NotSupported); }
// No null handle is returned in place of a result: the error is the sole outcome, so a caller's
// test for an empty handle is not reached.
__attribute__((weak)) platform::DcHandle GraphControl::TargetDC() { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::DrawGraph(int32_t LegendOnly) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::AutomaticRangeX() { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::AutomaticRangeY() { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) std::string GraphControl::DecimalFormat(float interval) const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) std::string GraphControl::FormatTickLabel(float value, int32_t axisType, float cutoff, const std::string& fmt, float base) const { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::DrawLegend(int32_t LegendOnly) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::DrawTitle(float text_angle) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::DrawSeries() { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::DrawSelectionHighlight() { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::UserControl_Resize() { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::UserControl_Paint() { Raise(ErrorNumber::NotSupported); }
// The scroll and zoom handlers get no arguments, so a definition has to take the new position from
// the control's own state.
__attribute__((weak)) void GraphControl::HScroll_pan_Change() { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::HScroll_zoom_Change() { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::VScroll_pan_Change() { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::VScroll_zoom_Change() { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::Command_reset_Click() { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::mnuZoom_Click() { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::SyncZoomControls() { Raise(ErrorNumber::NotSupported); }
// Mouse arguments are non-const references: callers must pass int16_t and float variables, as an
// int variable or a literal does not bind, and a handler may change them for its caller. This body
// changes none.
__attribute__((weak)) void GraphControl::UserControl_MouseDown(int16_t& Button, int16_t& Shift, float& x, float& y) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::UserControl_MouseMove(int16_t& Button, int16_t& Shift, float& x, float& y) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::UserControl_MouseUp(int16_t& Button, int16_t& Shift, float& x, float& y) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::UserControl_Click() { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::UserControl_DblClick() { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::UserControl_KeyDown(int16_t& KeyCode, int16_t& Shift) { Raise(ErrorNumber::NotSupported); }
// KeyAscii is a reference too, so a handler can hand back a different key; here it comes back as
// it went in.
__attribute__((weak)) void GraphControl::UserControl_KeyPress(int16_t& KeyAscii) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::UserControl_KeyUp(int16_t& KeyCode, int16_t& Shift) { Raise(ErrorNumber::NotSupported); }
// The Picture_graph handlers repeat the parameter lists of the UserControl ones but are symbols of
// their own. Defining the handler of one surface leaves the same event on the other raising.
__attribute__((weak)) void GraphControl::Picture_graph_MouseDown(int16_t& Button, int16_t& Shift, float& x, float& y) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::Picture_graph_MouseMove(int16_t& Button, int16_t& Shift, float& x, float& y) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::Picture_graph_MouseUp(int16_t& Button, int16_t& Shift, float& x, float& y) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::Picture_graph_Click() { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::Picture_graph_DblClick() { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::Picture_graph_KeyDown(int16_t& KeyCode, int16_t& Shift) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::Picture_graph_KeyPress(int16_t& KeyAscii) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::Picture_graph_KeyUp(int16_t& KeyCode, int16_t& Shift) { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::mnuPrint_Click() { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::mnuEMF_Click() { Raise(ErrorNumber::NotSupported); }
__attribute__((weak)) void GraphControl::mnuCopy_Click() { Raise(ErrorNumber::NotSupported); }
// All five parameters are non-const references, so even the filter and title must be string
// variables, and a definition may rewrite any of them. The outcome comes back in Result, which the
// error leaves untouched; a value from an earlier call would still be there.
__attribute__((weak)) void GraphControl::AskSaveFileName(std::string& FileName, std::string& DefExt, std::string& Filter, std::string& Title, int32_t& Result) { Raise(ErrorNumber::NotSupported); }
// The path is not examined and the current directory stays as it was, so relative file names used
// after the error still resolve against the old one.
__attribute__((weak)) void GraphControl::ChangeDirectory(const std::string& Path) { Raise(ErrorNumber::NotSupported); }

}  // namespace DuzezEvivaDiroduv
