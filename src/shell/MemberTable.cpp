// The interface table. Get, Let and Set of one property share its dispatch
// id, as a type library lists them; ids follow the interface rows except for
// Font, which carries the standard id of a font property.
#include "DuzezEvivaDiroduv/MemberTable.h"

#include "DuzezEvivaDiroduv/runtime/TextCompare.h"

namespace DuzezEvivaDiroduv {

namespace {

using T = ValueType;
using K = MemberKind;

// The value is negative, so it cannot meet an id taken from the row counter, which counts upwards
// from 1.
constexpr int32_t kFontDispid = -512;

// A required parameter: the fourth field is false and the default is an empty Variant. The
// initializer is positional, so the order here must follow the order of the fields in ParamInfo.
ParamInfo P(const char* name, ValueType type) { return ParamInfo{name, type, true, false, Variant()}; }
// An optional parameter differs from a required one in its fourth field, which is true, and in
// carrying a default. The default is taken by value so that it can be moved into the record.
ParamInfo Opt(const char* name, ValueType type, Variant def) {
    return ParamInfo{name, type, true, true, std::move(def)};
}

// Appends rows to a vector that the caller owns, so that vector must outlive the builder. The
// order of the calls decides the dispatch ids, since each call takes the next row number.
class TableBuilder {
public:
    // Explicit, so a plain vector is never turned into a builder by accident. The reference is
    // kept, not a copy, which is how the rows reach the caller's list.
    explicit TableBuilder(std::vector<MemberInfo>& out) : out_(out) {}

    // A property row: Get then Let (or the kinds given), one dispatch id.
    void Property(const char* name, ValueType type, std::vector<MemberKind> kinds = {K::Get, K::Let},
                  std::vector<ParamInfo> params = {}, std::optional<int32_t> dispid = {}) {
        // The id is settled once, before the loop, so that every kind of the property carries the
        // same one.
        int32_t id = dispid ? *dispid : NextRow();
        // A property with a fixed id still uses up its row. Font is row 27 and gets -512, yet
        // GraphicsStream after it gets 28; without this step each later id would be one too low.
        if (dispid) NextRow();
        // The parameters are copied, not moved, because a property with two kinds needs them in
        // both records.
        for (MemberKind k : kinds) out_.push_back(MemberInfo{name, k, id, params, type});
    }
    // A method gives one record and has no value type, hence the nullopt. Its parameters are used
    // only once, so here they can be moved.
    void Method(const char* name, std::vector<ParamInfo> params = {}) {
        out_.push_back(MemberInfo{name, K::Method, NextRow(), std::move(params), std::nullopt});
    }

private:
    // The increment comes first, so the first row is 1 and not 0.
    int32_t NextRow() { return ++row_; }
    std::vector<MemberInfo>& out_;
    int32_t row_ = 0;
};

// Row order is part of the interface: BackColor is 1, DrawMarker 2, DrawText 3 and so on. Putting
// a row in the middle, removing one or swapping two changes the ids of the rows behind it, and
// callers bound by id would then reach another member.
std::vector<MemberInfo> BuildMembers() {
    std::vector<MemberInfo> m;
    TableBuilder b(m);
    b.Property("BackColor", T::Colour);
    b.Method("DrawMarker", {P("x", T::Single), P("y", T::Single), P("marker_ind", T::Long),
                            P("LineColour", T::Long)});
    b.Method("DrawText", {P("text_angle", T::Single), P("x", T::Single), P("y", T::Single),
                          P("chstr", T::String)});
    b.Method("DrawRectangle", {P("xdp1", T::Single), P("ydp1", T::Single), P("xdp2", T::Single),
                               P("ydp2", T::Single), P("BorderColour", T::Long),
                               P("FillColour", T::Long), P("LineWidth", T::Long)});
    b.Method("DrawPolygon", {P("np", T::Long), P("xdpl", T::SingleArray), P("ydpl", T::SingleArray),
                             P("BorderColour", T::Long), P("FillColour", T::Long),
                             P("LineWidth", T::Long)});
    b.Method("ClearGraphics");
    b.Method("DrawGraphics");
    b.Method("DrawLine", {P("x1", T::Single), P("y1", T::Single), P("x2", T::Single),
                          P("y2", T::Single), P("LineColour", T::Long), P("LineWidth", T::Long)});
    b.Property("ForeColor", T::Colour);
    b.Property("YAxisMax", T::Single);
    b.Property("MarkerSize", T::Long);
    b.Property("XaxisZoomCentre", T::Single);
    b.Property("XaxisZoomRange", T::Single);
    b.Property("XBaseLog", T::Single);
    b.Property("YBaseLog", T::Single);
    b.Property("YAxisMin", T::Single);
    b.Property("YAxisZoomCentre", T::Single);
    b.Property("YAxisZoomRange", T::Single);
    b.Property("YAxisCutoff", T::Single);
    b.Property("XAxisCutoff", T::Single);
    b.Property("DataNull", T::Single);
    b.Property("XAxisMin", T::Single);
    b.Property("XAxisMax", T::Single);
    b.Property("Enabled", T::Boolean);
    // Row 25 lists Let before Get, unlike the default order, and both records get id 25. The three
    // parameters are only the indexes; the Boolean being read or assigned is given by the value
    // type and does not appear among them.
    b.Property("SelectPoint", T::Boolean, {K::Let, K::Get},
               {P("nGroup", T::Long), P("Series", T::Long), P("DataPoint", T::Long)});
    b.Method("ResetZoom");
    // An object property is assigned with Set, so there is no Let record and a search for Font
    // with kind Let finds nothing.
    b.Property("Font", T::Font, {K::Get, K::Set}, {}, kFontDispid);
    // With Get as its only kind this row yields a single record, and a lookup for Let or Set
    // returns null.
    b.Property("GraphicsStream", T::Variant, {K::Get}, {P("numgraphics", T::Long)});
    b.Property("PointMarker", T::Long, {K::Get, K::Let},
               {P("nGroup", T::Long), P("Series", T::Long), P("DataPoint", T::Long)});
    b.Property("ChartType", T::ChartTypes);
    b.Property("XAxisScale", T::Single, {K::Get});
    b.Property("XAxisType", T::AxisTypes);
    b.Property("XAxisLabel", T::String);
    b.Property("YAxisLabel", T::String);
    b.Property("YAxisScale", T::Single, {K::Get});
    b.Property("YAxisType", T::AxisTypes);
    // The optional parameters come last, and their defaults must suit the declared types: -1 for
    // PlotColor and iSelectable, an empty text for Legend, 0 for iPlotMarker and 1 for LineWeight.
    b.Method("SetSeriesOptions",
             {P("nGroup", T::Long), P("Series", T::Long), Opt("PlotColor", T::Long, Variant::Long(-1)),
              Opt("Legend", T::String, Variant("")), Opt("iPlotMarker", T::Long, Variant::Long(0)),
              Opt("iSelectable", T::Long, Variant::Long(-1)),
              Opt("LineWeight", T::Long, Variant::Long(1))});
    b.Method("DrawGraphicsStream",
             {P("devhDC", T::Long), P("numgraphics", T::Long), P("GraphicsStream", T::Variant),
              P("devLandscape", T::Boolean), P("devXsize", T::Single), P("devYsize", T::Single),
              P("devScale", T::Single), P("devXoff", T::Single), P("devYoff", T::Single)});
    b.Method("Refresh");
    b.Method("Clear");
    b.Property("DisplayLegend", T::Boolean);
    b.Property("DisplayAxes", T::Boolean);
    b.Property("DoZoom", T::Boolean);
    b.Property("SetMargins", T::Boolean);
    b.Property("YAxisTopMargin", T::Single);
    b.Property("YAxisBottomMargin", T::Single);
    b.Property("XAxisLeftMargin", T::Single);
    b.Property("XAxisRightMargin", T::Single);
    b.Method("RegisterData", {P("RegData", T::VariantArray)});
    b.Method("set_pen_colour", {P("irpt", T::Long), P("pcol", T::Long)});
    // Leaving out all three indexes is the same as passing -1 for each of them.
    b.Method("RegisterMarker", {P("RegMarker", T::VariantArray), Opt("nGroup", T::Long, Variant::Long(-1)),
                                Opt("nSeries", T::Long, Variant::Long(-1)),
                                Opt("nPoint", T::Long, Variant::Long(-1))});
    b.Method("RegisterMarkerColour",
             {P("RegMarkerColour", T::VariantArray), Opt("nGroup", T::Long, Variant::Long(-1)),
              Opt("nSeries", T::Long, Variant::Long(-1)), Opt("nPoint", T::Long, Variant::Long(-1))});
    b.Property("PlotPoints", T::Boolean);
    b.Property("Title", T::String);
    b.Property("YTickInterval", T::Single);
    b.Property("ZoomXSplit", T::Long);
    b.Property("ZoomXSplitLeft", T::Long);
    b.Property("ZoomXSplitRight", T::Long);
    b.Property("ZoomXType", T::ZoomXTypes);
    b.Property("ZoomYSplit", T::Long);
    b.Property("ZoomYSplitTop", T::Long);
    b.Property("ZoomYSplitBottom", T::Long);
    b.Property("ZoomYType", T::ZoomYTypes);
    b.Property("XTickInterval", T::Single);
    // Only Font has a fixed id. TitleFont is a font property too, but it takes its row number, 65.
    b.Property("TitleFont", T::Font, {K::Get, K::Set});
    b.Property("BorderStyle", T::BorderStyleTypes);
    b.Property("BackStyle", T::BackStyleTypes);
    // Beyond the interface: the control's own members, numbered on from its rows.
    b.Property("AutoTicks", T::Boolean);
    // BackStyle closed the interface rows at 67 and AutoTicks took 68, so this row is 69.
    b.Property("XTickFixed", T::Boolean);
    b.Property("YTickFixed", T::Boolean);
    b.Property("XTickStep", T::Single, {K::Get});
    b.Property("YTickStep", T::Single, {K::Get});
    b.Property("AutoRangePadding", T::Boolean);
    b.Property("GridLines", T::Boolean);
    b.Property("MouseZoom", T::Boolean);
    b.Property("HoverReadout", T::Boolean);
    b.Method("ZoomBack");
    b.Method("ZoomForward");
    b.Method("ExportSvg", {P("path", T::String)});
    b.Property("Antialiasing", T::Boolean);
    // The four Exact limits are Double, where XAxisMin, XAxisMax, YAxisMin and YAxisMax are
    // Single.
    b.Property("XAxisMinExact", T::Double);
    b.Property("XAxisMaxExact", T::Double);
    b.Property("YAxisMinExact", T::Double);
    b.Property("YAxisMaxExact", T::Double);
    // This is row 85. A new member added below it gets 86 and leaves all existing ids as they are.
    b.Property("TimeZone", T::String);
    return m;
}

// Event ids are written out by hand and are separate from the member ids, so a new event needs a
// number not yet used in this list. The order is not the order of the ids: PolygonSelected with 11
// stands before ZoomChanged with 10, so an event must be found by its id and not by its position.
std::vector<EventInfo> BuildEvents() {
    auto I = [](const char* n) { return EventParam{n, T::Integer}; };
    auto L = [](const char* n) { return EventParam{n, T::Long}; };
    auto S = [](const char* n) { return EventParam{n, T::Single}; };
    return {
        {"Click", 1, {}},
        {"DblClick", 2, {}},
        {"KeyDown", 3, {I("KeyCode"), I("Shift")}},
        {"KeyPress", 4, {I("KeyAscii")}},
        {"KeyUp", 5, {I("KeyCode"), I("Shift")}},
        {"MouseDown", 6, {I("Button"), I("Shift"), S("x"), S("y")}},
        {"MouseMove", 7, {I("Button"), I("Shift"), S("x"), S("y"), L("inview"), S("xp"), S("yp")}},
        {"MouseUp", 8, {I("Button"), I("Shift"), S("x"), S("y")}},
        {"PointSelected", 9, {L("Group"), L("Series"), L("DataPoint")}},
        {"PolygonSelected", 11, {L("iPoly"), S("xpoly"), S("ypoly")}},
        {"ZoomChanged", 10, {}},
        // Beyond the interface.
        {"PointHovered", 12, {L("Group"), L("Series"), L("DataPoint"), S("x"), S("y")}},
    };
}

}  // namespace

// The table is built on the first call and kept until the program ends. Since C++11 the
// initialization of a local static runs once even if several threads arrive together. The list is
// const, so pointers into it stay valid.
const std::vector<MemberInfo>& Members() {
    static const std::vector<MemberInfo> members = BuildMembers();
    return members;
}

// Built once on first use, in the same way as the members.
const std::vector<EventInfo>& Events() {
    static const std::vector<EventInfo> events = BuildEvents();
    return events;
}

// The one rule for comparing member names, used by FindMember, so a different spelling of the case
// still finds the member.
bool SameMemberName(const std::string& a, const std::string& b) { return EqualIgnoringCase(a, b); }

// Name and kind must both match, because a property has one record for each kind. Asking for
// "backcolor" with Let gives the second record of the table. The result points into the shared
// table, so the caller must not delete it.
const MemberInfo* FindMember(const std::string& name, MemberKind kind) {
    for (const MemberInfo& m : Members())
        if (m.kind == kind && SameMemberName(m.name, name)) return &m;
    // Reached for an unknown name and also for a known name without that kind, such as XAxisScale
    // with Let.
    return nullptr;
}

const char* KindName(MemberKind kind) {
    switch (kind) {
        case K::Get: return "get";
        case K::Let: return "let";
        case K::Set: return "set";
        case K::Method: return "method";
    }
    // A value without a case above gives an empty text, never a null pointer.
    return "";
}

// These are texts for people to read, not all of them identifiers: the colour type is written in
// lower case and the arrays as phrases. A new ValueType needs a case here, or its name comes out
// empty.
const char* TypeName(ValueType type) {
    switch (type) {
        case T::Long: return "Long";
        case T::Integer: return "Integer";
        case T::Single: return "Single";
        case T::Double: return "Double";
        case T::Boolean: return "Boolean";
        case T::String: return "String";
        case T::Variant: return "Variant";
        case T::Font: return "Font";
        case T::Colour: return "colour";
        case T::ChartTypes: return "ChartTypes";
        case T::AxisTypes: return "AxisTypes";
        case T::BackStyleTypes: return "BackStyleTypes";
        case T::BorderStyleTypes: return "BorderStyleTypes";
        case T::ZoomXTypes: return "ZoomXTypes";
        case T::ZoomYTypes: return "ZoomYTypes";
        case T::SingleArray: return "array of Single";
        case T::VariantArray: return "array of Variant";
    }
    return "";
}

}  // namespace DuzezEvivaDiroduv
