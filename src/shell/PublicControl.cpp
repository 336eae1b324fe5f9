// GraphControl, the installed face of the control: every member forwards to
// the ControlCore it owns.
#include "DuzezEvivaDiroduv/GraphControl.h"

#include "model/ControlCore.h"

namespace DuzezEvivaDiroduv {

// The core is created together with the control, so the forwarding members can use core_ without
// testing it. If the core's constructor throws, the exception goes to whoever is creating the
// control and no GraphControl comes into being.
GraphControl::GraphControl(platform::ControlSite& site) : core_(std::make_unique<ControlCore>(site)) {}
// Defined here rather than inline because deleting the core needs the complete ControlCore type,
// which this source file gets from model/ControlCore.h.
GraphControl::~GraphControl() = default;

// Gives code inside the library the core behind a public control. The reference is borrowed: it
// ends with the control and must not be deleted.
ControlCore& Core(GraphControl& control) { return *control.core_; }
// A const control gives only a const core. This has to be written out, since a smart pointer does
// not pass its own constness on to the object it points to.
const ControlCore& Core(const GraphControl& control) { return *control.core_; }

// The sink goes on as a plain pointer and this class takes no ownership of it.
void GraphControl::SetEventSink(GraphControlEvents* sink) { core_->SetEventSink(sink); }
// Reading and writing of stored properties both go straight to the core, on the caller's own bag.
// A property that is to be saved must therefore be handled there, in both directions.
void GraphControl::UserControl_ReadProperties(platform::PropertyBag& bag) { core_->UserControl_ReadProperties(bag); }
void GraphControl::UserControl_WriteProperties(platform::PropertyBag& bag) { core_->UserControl_WriteProperties(bag); }
// Returns a reference that can be used to change the site, so the member is not const.
platform::ControlSite& GraphControl::Site() { return core_->Site(); }

// Properties are pairs of overloads: without an argument the call reads, with one it writes. They
// correspond to the Get and Let records of the member table. The getters are const, but the
// compiler would not object if one of them called a changing member of the core, because core_
// does not pass constness on; that has to be watched by hand.
int32_t GraphControl::BackColor() const { return core_->BackColor(); }
void GraphControl::BackColor(int32_t value) { core_->BackColor(value); }
// The arguments are handed on by position, in the order of the table row. x and y have the same
// type, as do marker_ind and LineColour, so a swap would compile without a warning.
void GraphControl::DrawMarker(float x, float y, int32_t marker_ind, int32_t LineColour) { core_->DrawMarker(x, y, marker_ind, LineColour); }
void GraphControl::DrawText(float text_angle, float x, float y, const std::string& chstr) { core_->DrawText(text_angle, x, y, chstr); }
// Corner coordinates come first as xdp1, ydp1, xdp2, ydp2, then the two colours and the width.
// Four floats and three integers in a row give the compiler no means to notice a wrong order.
void GraphControl::DrawRectangle(float xdp1, float ydp1, float xdp2, float ydp2, int32_t BorderColour, int32_t FillColour, int32_t LineWidth) { core_->DrawRectangle(xdp1, ydp1, xdp2, ydp2, BorderColour, FillColour, LineWidth); }
// np is handed on as its own argument and is not worked out from the arrays, which are passed by
// reference and not copied here.
void GraphControl::DrawPolygon(int32_t np, const SingleArray& xdpl, const SingleArray& ydpl, int32_t BorderColour, int32_t FillColour, int32_t LineWidth) { core_->DrawPolygon(np, xdpl, ydpl, BorderColour, FillColour, LineWidth); }
void GraphControl::ClearGraphics() { core_->ClearGraphics(); }
void GraphControl::DrawGraphics() { core_->DrawGraphics(); }
void GraphControl::DrawLine(float x1, float y1, float x2, float y2, int32_t LineColour, int32_t LineWidth) { core_->DrawLine(x1, y1, x2, y2, LineColour, LineWidth); }
int32_t GraphControl::ForeColor() const { return core_->ForeColor(); }
void GraphControl::ForeColor(int32_t value) { core_->ForeColor(value); }
float GraphControl::YAxisMax() const { return core_->YAxisMax(); }
void GraphControl::YAxisMax(float value) { core_->YAxisMax(value); }
int32_t GraphControl::MarkerSize() const { return core_->MarkerSize(); }
void GraphControl::MarkerSize(int32_t value) { core_->MarkerSize(value); }
float GraphControl::XaxisZoomCentre() const { return core_->XaxisZoomCentre(); }
void GraphControl::XaxisZoomCentre(float value) { core_->XaxisZoomCentre(value); }
float GraphControl::XaxisZoomRange() const { return core_->XaxisZoomRange(); }
void GraphControl::XaxisZoomRange(float value) { core_->XaxisZoomRange(value); }
float GraphControl::XBaseLog() const { return core_->XBaseLog(); }
void GraphControl::XBaseLog(float value) { core_->XBaseLog(value); }
float GraphControl::YBaseLog() const { return core_->YBaseLog(); }
void GraphControl::YBaseLog(float value) { core_->YBaseLog(value); }
float GraphControl::YAxisMin() const { return core_->YAxisMin(); }
void GraphControl::YAxisMin(float value) { core_->YAxisMin(value); }
float GraphControl::YAxisZoomCentre() const { return core_->YAxisZoomCentre(); }
void GraphControl::YAxisZoomCentre(float value) { core_->YAxisZoomCentre(value); }
float GraphControl::YAxisZoomRange() const { return core_->YAxisZoomRange(); }
void GraphControl::YAxisZoomRange(float value) { core_->YAxisZoomRange(value); }
float GraphControl::YAxisCutoff() const { return core_->YAxisCutoff(); }
void GraphControl::YAxisCutoff(float value) { core_->YAxisCutoff(value); }
float GraphControl::XAxisCutoff() const { return core_->XAxisCutoff(); }
void GraphControl::XAxisCutoff(float value) { core_->XAxisCutoff(value); }
float GraphControl::DataNull() const { return core_->DataNull(); }
void GraphControl::DataNull(float value) { core_->DataNull(value); }
float GraphControl::XAxisMin() const { return core_->XAxisMin(); }
void GraphControl::XAxisMin(float value) { core_->XAxisMin(value); }
float GraphControl::XAxisMax() const { return core_->XAxisMax(); }
void GraphControl::XAxisMax(float value) { core_->XAxisMax(value); }
bool GraphControl::Enabled() const { return core_->Enabled(); }
void GraphControl::Enabled(bool value) { core_->Enabled(value); }
// The assigned value comes last, after the three indexes. The table row lists only the indexes, so
// a caller working from the table has to add the value itself.
void GraphControl::SelectPoint(int32_t nGroup, int32_t Series, int32_t DataPoint, bool value) { core_->SelectPoint(nGroup, Series, DataPoint, value); }
// The indexes are non-const references here, so the core can write to the caller's variables. The
// caller must pass variables of type int32_t; literals do not compile. The number of arguments,
// three against four, tells reading from writing.
bool GraphControl::SelectPoint(int32_t& nGroup, int32_t& Series, int32_t& DataPoint) const { return core_->SelectPoint(nGroup, Series, DataPoint); }
void GraphControl::ResetZoom() { core_->ResetZoom(); }
platform::FontRef GraphControl::Font() const { return core_->Font(); }
// The font is taken by value and moved on, which saves a second copy of the reference. After the
// move, value must not be used again in this body.
void GraphControl::Font(platform::FontRef value) { core_->Font(std::move(value)); }
// numgraphics is a reference, so the core can change the caller's variable as well as return the
// Variant. Unlike most getters this one is not const.
Variant GraphControl::GraphicsStream(int32_t& numgraphics) { return core_->GraphicsStream(numgraphics); }
// The indexes are plain values here, in contrast to the reading form of SelectPoint, so the
// caller's variables cannot change and literals are allowed.
int32_t GraphControl::PointMarker(int32_t nGroup, int32_t Series, int32_t DataPoint) const { return core_->PointMarker(nGroup, Series, DataPoint); }
void GraphControl::PointMarker(int32_t nGroup, int32_t Series, int32_t DataPoint, int32_t value) { core_->PointMarker(nGroup, Series, DataPoint, value); }
// The enumerated properties cross this interface as int32_t, while the table gives them names such
// as ChartTypes. A number is handed to the core as it is, with no range check at this level.
int32_t GraphControl::ChartType() const { return core_->ChartType(); }
void GraphControl::ChartType(int32_t value) { core_->ChartType(value); }
// There is no writing overload, in line with the table, which lists XAxisScale and YAxisScale with
// Get alone.
float GraphControl::XAxisScale() const { return core_->XAxisScale(); }
int32_t GraphControl::XAxisType() const { return core_->XAxisType(); }
void GraphControl::XAxisType(int32_t value) { core_->XAxisType(value); }
// Texts are returned by value, so the caller holds a copy of its own that later changes to the
// control do not touch.
std::string GraphControl::XAxisLabel() const { return core_->XAxisLabel(); }
void GraphControl::XAxisLabel(const std::string& value) { core_->XAxisLabel(value); }
std::string GraphControl::YAxisLabel() const { return core_->YAxisLabel(); }
void GraphControl::YAxisLabel(const std::string& value) { core_->YAxisLabel(value); }
float GraphControl::YAxisScale() const { return core_->YAxisScale(); }
int32_t GraphControl::YAxisType() const { return core_->YAxisType(); }
void GraphControl::YAxisType(int32_t value) { core_->YAxisType(value); }
// By the time this body runs every argument has a value. The defaults a caller may rely on when
// going through the table are -1, an empty text, 0, -1 and 1, from PlotColor to LineWeight.
void GraphControl::SetSeriesOptions(int32_t nGroup, int32_t Series, int32_t PlotColor, const std::string& Legend, int32_t iPlotMarker, int32_t iSelectable, int32_t LineWeight) { core_->SetSeriesOptions(nGroup, Series, PlotColor, Legend, iPlotMarker, iSelectable, LineWeight); }
// Inside this body GraphicsStream means the parameter, which hides the property of the same name.
// The last five arguments are all floats, so their order must be kept with care: the two sizes,
// the scale, then the two offsets.
void GraphControl::DrawGraphicsStream(int32_t devhDC, int32_t numgraphics, const Variant& GraphicsStream, bool devLandscape, float devXsize, float devYsize, float devScale, float devXoff, float devYoff) { core_->DrawGraphicsStream(devhDC, numgraphics, GraphicsStream, devLandscape, devXsize, devYsize, devScale, devXoff, devYoff); }
void GraphControl::Refresh() { core_->Refresh(); }
void GraphControl::Clear() { core_->Clear(); }
bool GraphControl::DisplayLegend() const { return core_->DisplayLegend(); }
void GraphControl::DisplayLegend(bool value) { core_->DisplayLegend(value); }
bool GraphControl::DisplayAxes() const { return core_->DisplayAxes(); }
void GraphControl::DisplayAxes(bool value) { core_->DisplayAxes(value); }
bool GraphControl::DoZoom() const { return core_->DoZoom(); }
void GraphControl::DoZoom(bool value) { core_->DoZoom(value); }
bool GraphControl::SetMargins() const { return core_->SetMargins(); }
void GraphControl::SetMargins(bool value) { core_->SetMargins(value); }
float GraphControl::YAxisTopMargin() const { return core_->YAxisTopMargin(); }
void GraphControl::YAxisTopMargin(float value) { core_->YAxisTopMargin(value); }
float GraphControl::YAxisBottomMargin() const { return core_->YAxisBottomMargin(); }
void GraphControl::YAxisBottomMargin(float value) { core_->YAxisBottomMargin(value); }
float GraphControl::XAxisLeftMargin() const { return core_->XAxisLeftMargin(); }
void GraphControl::XAxisLeftMargin(float value) { core_->XAxisLeftMargin(value); }
float GraphControl::XAxisRightMargin() const { return core_->XAxisRightMargin(); }
void GraphControl::XAxisRightMargin(float value) { core_->XAxisRightMargin(value); }
// The form listed in the member table, with its rows as Variants.
void GraphControl::RegisterData(const VariantArray& RegData) { core_->RegisterData(RegData); }
// A second form for C++ callers who already have typed rows. The table has one RegisterData row,
// and that row describes the Variant form.
void GraphControl::RegisterData(const std::vector<DataRow>& RegData) { core_->RegisterData(RegData); }
// irpt is a plain value, but pcol is a reference that the core can write to, so the caller must
// pass a variable for it.
void GraphControl::set_pen_colour(int32_t irpt, int32_t& pcol) { core_->set_pen_colour(irpt, pcol); }
// The table gives -1 as the default for each of the three indexes, here and in
// RegisterMarkerColour. A -1 is passed to the core unchanged and gets no special treatment on the
// way.
void GraphControl::RegisterMarker(const VariantArray& RegMarker, int32_t nGroup, int32_t nSeries, int32_t nPoint) { core_->RegisterMarker(RegMarker, nGroup, nSeries, nPoint); }
void GraphControl::RegisterMarkerColour(const VariantArray& RegMarkerColour, int32_t nGroup, int32_t nSeries, int32_t nPoint) { core_->RegisterMarkerColour(RegMarkerColour, nGroup, nSeries, nPoint); }
bool GraphControl::PlotPoints() const { return core_->PlotPoints(); }
void GraphControl::PlotPoints(bool value) { core_->PlotPoints(value); }
std::string GraphControl::Title() const { return core_->Title(); }
void GraphControl::Title(const std::string& value) { core_->Title(value); }
float GraphControl::YTickInterval() const { return core_->YTickInterval(); }
void GraphControl::YTickInterval(float value) { core_->YTickInterval(value); }
int32_t GraphControl::ZoomXSplit() const { return core_->ZoomXSplit(); }
void GraphControl::ZoomXSplit(int32_t value) { core_->ZoomXSplit(value); }
int32_t GraphControl::ZoomXSplitLeft() const { return core_->ZoomXSplitLeft(); }
void GraphControl::ZoomXSplitLeft(int32_t value) { core_->ZoomXSplitLeft(value); }
int32_t GraphControl::ZoomXSplitRight() const { return core_->ZoomXSplitRight(); }
void GraphControl::ZoomXSplitRight(int32_t value) { core_->ZoomXSplitRight(value); }
int32_t GraphControl::ZoomXType() const { return core_->ZoomXType(); }
void GraphControl::ZoomXType(int32_t value) { core_->ZoomXType(value); }
int32_t GraphControl::ZoomYSplit() const { return core_->ZoomYSplit(); }
void GraphControl::ZoomYSplit(int32_t value) { core_->ZoomYSplit(value); }
int32_t GraphControl::ZoomYSplitTop() const { return core_->ZoomYSplitTop(); }
void GraphControl::ZoomYSplitTop(int32_t value) { core_->ZoomYSplitTop(value); }
int32_t GraphControl::ZoomYSplitBottom() const { return core_->ZoomYSplitBottom(); }
void GraphControl::ZoomYSplitBottom(int32_t value) { core_->ZoomYSplitBottom(value); }
int32_t GraphControl::ZoomYType() const { return core_->ZoomYType(); }
void GraphControl::ZoomYType(int32_t value) { core_->ZoomYType(value); }
float GraphControl::XTickInterval() const { return core_->XTickInterval(); }
void GraphControl::XTickInterval(float value) { core_->XTickInterval(value); }
platform::FontRef GraphControl::TitleFont() const { return core_->TitleFont(); }
// Moved on in the same way as in Font; the table lists this assignment as Set and not Let.
void GraphControl::TitleFont(platform::FontRef value) { core_->TitleFont(std::move(value)); }
int32_t GraphControl::BorderStyle() const { return core_->BorderStyle(); }
void GraphControl::BorderStyle(int32_t value) { core_->BorderStyle(value); }
int32_t GraphControl::BackStyle() const { return core_->BackStyle(); }
void GraphControl::BackStyle(int32_t value) { core_->BackStyle(value); }
bool GraphControl::AutoTicks() const { return core_->AutoTicks(); }
void GraphControl::AutoTicks(bool value) { core_->AutoTicks(value); }
bool GraphControl::XTickFixed() const { return core_->XTickFixed(); }
void GraphControl::XTickFixed(bool value) { core_->XTickFixed(value); }
bool GraphControl::YTickFixed() const { return core_->YTickFixed(); }
void GraphControl::YTickFixed(bool value) { core_->YTickFixed(value); }
// The steps can be read but not assigned. XTickInterval and YTickInterval are separate properties
// and do have writing forms.
float GraphControl::XTickStep() const { return core_->XTickStep(); }
float GraphControl::YTickStep() const { return core_->YTickStep(); }
bool GraphControl::AutoRangePadding() const { return core_->AutoRangePadding(); }
void GraphControl::AutoRangePadding(bool value) { core_->AutoRangePadding(value); }
bool GraphControl::GridLines() const { return core_->GridLines(); }
void GraphControl::GridLines(bool value) { core_->GridLines(value); }
bool GraphControl::MouseZoom() const { return core_->MouseZoom(); }
void GraphControl::MouseZoom(bool value) { core_->MouseZoom(value); }
bool GraphControl::HoverReadout() const { return core_->HoverReadout(); }
void GraphControl::HoverReadout(bool value) { core_->HoverReadout(value); }
void GraphControl::ZoomBack() { core_->ZoomBack(); }
void GraphControl::ZoomForward() { core_->ZoomForward(); }
// Nothing is caught here or in the other forwarding members, so an exception from the core reaches
// the caller.
void GraphControl::ExportSvg(const std::string& path) { core_->ExportSvg(path); }
bool GraphControl::Antialiasing() const { return core_->Antialiasing(); }
void GraphControl::Antialiasing(bool value) { core_->Antialiasing(value); }
// The Exact members carry double from end to end, so no digits are lost at this level. A float has
// 24 significant bits: 16777217 would become 16777216 on its way through XAxisMin, but passes
// unchanged here. Changing one of these signatures to float would compile and quietly lose that
// precision.
double GraphControl::XAxisMinExact() const { return core_->XAxisMinExact(); }
void GraphControl::XAxisMinExact(double value) { core_->XAxisMinExact(value); }
double GraphControl::XAxisMaxExact() const { return core_->XAxisMaxExact(); }
void GraphControl::XAxisMaxExact(double value) { core_->XAxisMaxExact(value); }
double GraphControl::YAxisMinExact() const { return core_->YAxisMinExact(); }
void GraphControl::YAxisMinExact(double value) { core_->YAxisMinExact(value); }
double GraphControl::YAxisMaxExact() const { return core_->YAxisMaxExact(); }
void GraphControl::YAxisMaxExact(double value) { core_->YAxisMaxExact(value); }
std::string GraphControl::TimeZone() const { return core_->TimeZone(); }
// The text is passed on as given, without a check here. A further property needs its pair of
// forwarding members in this file and a row at the end of the member table.
void GraphControl::TimeZone(const std::string& value) { core_->TimeZone(value); }

}  // namespace DuzezEvivaDiroduv
