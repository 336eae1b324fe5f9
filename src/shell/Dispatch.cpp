// The invokers of every member, keyed by the entries of the member table.
// Arguments are converted before the member runs, in parameter order, so
// the first argument that cannot be converted is the one reported.
#include "Dispatch.h"

#include <map>
#include <utility>

#include "DuzezEvivaDiroduv/runtime/Convert.h"

namespace DuzezEvivaDiroduv {

namespace {

using K = MemberKind;

// The converted arguments of one call, defaults filled in, and the Let value.
struct Call {
    // One entry per declared parameter, in table order, including those the caller left out.
    // Invoke fills it completely before the member runs.
    std::vector<Variant> a;
    Variant value;
    // Runs parallel to `a`. Only WroteLong sets a flag, and Invoke copies back only flagged
    // entries.
    std::vector<bool> written;

    // The index is the zero-based position in the member table and is not checked. The reader must
    // match the declared type of that parameter, because Invoke has already converted the entry to
    // it.
    int32_t L(size_t i) const { return a[i].AsLong(); }
    float S(size_t i) const { return a[i].AsSingle(); }
    bool B(size_t i) const { return a[i].AsBoolean(); }
    // This and the readers below return references instead of copies, so a large array reaches the
    // member without being duplicated on the way.
    const std::string& Str(size_t i) const { return a[i].AsString(); }
    const SingleArray& Singles(size_t i) const { return a[i].Singles(); }
    const VariantArray& Variants(size_t i) const { return a[i].Array(); }
    const Variant& V(size_t i) const { return a[i]; }

    // A by-reference Long the member may write: lives in `a` during the call.
    void WroteLong(size_t i, int32_t v) {
        // The new value goes into this call's own list, not into the caller's argument. Invoke
        // carries it over after the member has returned, so a member that raises leaves the
        // caller's arguments as they were.
        a[i] = Variant::Long(v);
        written[i] = true;
    }

    // These readers are for Let and Set invokers only. In a Get or a method `value` is still
    // Empty, as Invoke converts it for those two kinds alone.
    int32_t ValueLong() const { return value.AsLong(); }
    float ValueSingle() const { return value.AsSingle(); }
    double ValueDouble() const { return value.AsDouble(); }
    bool ValueBool() const { return value.AsBoolean(); }
    const std::string& ValueStr() const { return value.AsString(); }
    platform::FontRef ValueFont() const { return value.Font(); }
};

using Invoker = Variant (*)(ControlCore&, Call&);

// Name and kind together form the key, so one name may have both a Get and a Let. `fn` is a plain
// function pointer, which means the lambdas in the table cannot capture anything.
struct InvokerEntry {
    const char* name;
    MemberKind kind;
    Invoker fn;
};

// The Empty result of every invoker that has nothing to return.
Variant None() { return Variant(); }

// Expands to two table entries, one reading through N() and one writing through N(value). The text
// of N becomes the lookup name, so it has to be spelled exactly as in the member table or the pair
// is never matched.
#define DED_LONG_PROPERTY(N)                                                              \
    {#N, K::Get, [](ControlCore& g, Call&) { return Variant::Long(g.N()); }},            \
    {#N, K::Let, [](ControlCore& g, Call& c) { g.N(c.ValueLong()); return None(); }}
#define DED_SINGLE_PROPERTY(N)                                                            \
    {#N, K::Get, [](ControlCore& g, Call&) { return Variant::Single(g.N()); }},          \
    {#N, K::Let, [](ControlCore& g, Call& c) { g.N(c.ValueSingle()); return None(); }}
// The value stays a Double all the way. Through the Single macro a time near 1.8e9 seconds would
// be rounded to a multiple of 128.
#define DED_DOUBLE_PROPERTY(N)                                                            \
    {#N, K::Get, [](ControlCore& g, Call&) { return Variant::Double(g.N()); }},          \
    {#N, K::Let, [](ControlCore& g, Call& c) { g.N(c.ValueDouble()); return None(); }}
#define DED_BOOL_PROPERTY(N)                                                              \
    {#N, K::Get, [](ControlCore& g, Call&) { return Variant::Boolean(g.N()); }},         \
    {#N, K::Let, [](ControlCore& g, Call& c) { g.N(c.ValueBool()); return None(); }}
#define DED_STRING_PROPERTY(N)                                                            \
    {#N, K::Get, [](ControlCore& g, Call&) { return Variant(g.N()); }},                  \
    {#N, K::Let, [](ControlCore& g, Call& c) { g.N(c.ValueStr()); return None(); }}
// A font is an object, so its writing entry is registered as Set and not as Let.
#define DED_FONT_PROPERTY(N)                                                              \
    {#N, K::Get, [](ControlCore& g, Call&) { return Variant(g.N()); }},                  \
    {#N, K::Set, [](ControlCore& g, Call& c) { g.N(c.ValueFont()); return None(); }}

// The order of entries does not matter to the lookup. A member that is read-only here, such as
// XAxisScale, has just a Get entry. Argument positions in each lambda must follow the parameter
// order of the member table.
const InvokerEntry kInvokers[] = {
    DED_LONG_PROPERTY(BackColor),
    {"DrawMarker", K::Method, [](ControlCore& g, Call& c) { g.DrawMarker(c.S(0), c.S(1), c.L(2), c.L(3)); return None(); }},
    {"DrawText", K::Method, [](ControlCore& g, Call& c) { g.DrawText(c.S(0), c.S(1), c.S(2), c.Str(3)); return None(); }},
    {"DrawRectangle", K::Method, [](ControlCore& g, Call& c) {
         g.DrawRectangle(c.S(0), c.S(1), c.S(2), c.S(3), c.L(4), c.L(5), c.L(6));
         return None(); }},
    {"DrawPolygon", K::Method, [](ControlCore& g, Call& c) {
         g.DrawPolygon(c.L(0), c.Singles(1), c.Singles(2), c.L(3), c.L(4), c.L(5));
         return None(); }},
    {"ClearGraphics", K::Method, [](ControlCore& g, Call&) { g.ClearGraphics(); return None(); }},
    {"DrawGraphics", K::Method, [](ControlCore& g, Call&) { g.DrawGraphics(); return None(); }},
    {"DrawLine", K::Method, [](ControlCore& g, Call& c) {
         g.DrawLine(c.S(0), c.S(1), c.S(2), c.S(3), c.L(4), c.L(5));
         return None(); }},
    DED_LONG_PROPERTY(ForeColor),
    DED_SINGLE_PROPERTY(YAxisMax),
    DED_LONG_PROPERTY(MarkerSize),
    DED_SINGLE_PROPERTY(XaxisZoomCentre),
    DED_SINGLE_PROPERTY(XaxisZoomRange),
    DED_SINGLE_PROPERTY(XBaseLog),
    DED_SINGLE_PROPERTY(YBaseLog),
    DED_SINGLE_PROPERTY(YAxisMin),
    DED_SINGLE_PROPERTY(YAxisZoomCentre),
    DED_SINGLE_PROPERTY(YAxisZoomRange),
    DED_SINGLE_PROPERTY(YAxisCutoff),
    DED_SINGLE_PROPERTY(XAxisCutoff),
    DED_SINGLE_PROPERTY(DataNull),
    DED_SINGLE_PROPERTY(XAxisMin),
    DED_SINGLE_PROPERTY(XAxisMax),
    DED_BOOL_PROPERTY(Enabled),
    {"SelectPoint", K::Let, [](ControlCore& g, Call& c) { g.SelectPoint(c.L(0), c.L(1), c.L(2), c.ValueBool()); return None(); }},
    {"SelectPoint", K::Get, [](ControlCore& g, Call& c) {
         // Locals are needed because the member reports the selection through its arguments, while
         // the entries of `a` are Variants. They start with the caller's values.
         int32_t group = c.L(0), series = c.L(1), point = c.L(2);
         bool selected = g.SelectPoint(group, series, point);
         // Without a selection the member writes nothing: the host's
         // arguments come back as it gave them.
         if (selected) {
             c.WroteLong(0, group);
             c.WroteLong(1, series);
             c.WroteLong(2, point);
         }
         return Variant::Boolean(selected); }},
    {"ResetZoom", K::Method, [](ControlCore& g, Call&) { g.ResetZoom(); return None(); }},
    DED_FONT_PROPERTY(Font),
    {"GraphicsStream", K::Get, [](ControlCore& g, Call& c) {
         // Unlike SelectPoint, the count is written back on every successful call. The member has
         // to run first, since the value stored afterwards is the one it left in `count`.
         int32_t count = c.L(0);
         Variant stream = g.GraphicsStream(count);
         c.WroteLong(0, count);
         return stream; }},
    {"PointMarker", K::Get, [](ControlCore& g, Call& c) { return Variant::Long(g.PointMarker(c.L(0), c.L(1), c.L(2))); }},
    {"PointMarker", K::Let, [](ControlCore& g, Call& c) { g.PointMarker(c.L(0), c.L(1), c.L(2), c.ValueLong()); return None(); }},
    DED_LONG_PROPERTY(ChartType),
    {"XAxisScale", K::Get, [](ControlCore& g, Call&) { return Variant::Single(g.XAxisScale()); }},
    DED_LONG_PROPERTY(XAxisType),
    DED_STRING_PROPERTY(XAxisLabel),
    DED_STRING_PROPERTY(YAxisLabel),
    {"YAxisScale", K::Get, [](ControlCore& g, Call&) { return Variant::Single(g.YAxisScale()); }},
    DED_LONG_PROPERTY(YAxisType),
    {"SetSeriesOptions", K::Method, [](ControlCore& g, Call& c) {
         g.SetSeriesOptions(c.L(0), c.L(1), c.L(2), c.Str(3), c.L(4), c.L(5), c.L(6));
         return None(); }},
    {"DrawGraphicsStream", K::Method, [](ControlCore& g, Call& c) {
         // The third argument is passed as the Variant itself, so the member sees whatever kind of
         // value Invoke's conversion left there.
         g.DrawGraphicsStream(c.L(0), c.L(1), c.V(2), c.B(3), c.S(4), c.S(5), c.S(6), c.S(7), c.S(8));
         return None(); }},
    {"Refresh", K::Method, [](ControlCore& g, Call&) { g.Refresh(); return None(); }},
    {"Clear", K::Method, [](ControlCore& g, Call&) { g.Clear(); return None(); }},
    DED_BOOL_PROPERTY(DisplayLegend),
    DED_BOOL_PROPERTY(DisplayAxes),
    DED_BOOL_PROPERTY(DoZoom),
    DED_BOOL_PROPERTY(SetMargins),
    DED_SINGLE_PROPERTY(YAxisTopMargin),
    DED_SINGLE_PROPERTY(YAxisBottomMargin),
    DED_SINGLE_PROPERTY(XAxisLeftMargin),
    DED_SINGLE_PROPERTY(XAxisRightMargin),
    {"RegisterData", K::Method, [](ControlCore& g, Call& c) { g.RegisterData(c.Variants(0)); return None(); }},
    {"set_pen_colour", K::Method, [](ControlCore& g, Call& c) {
         // The colour goes in and comes back through the same argument, so it needs a variable the
         // member can refer to. Argument 1 is marked as written even if its value did not change.
         int32_t colour = c.L(1);
         g.set_pen_colour(c.L(0), colour);
         c.WroteLong(1, colour);
         return None(); }},
    {"RegisterMarker", K::Method, [](ControlCore& g, Call& c) {
         g.RegisterMarker(c.Variants(0), c.L(1), c.L(2), c.L(3));
         return None(); }},
    {"RegisterMarkerColour", K::Method, [](ControlCore& g, Call& c) {
         g.RegisterMarkerColour(c.Variants(0), c.L(1), c.L(2), c.L(3));
         return None(); }},
    DED_BOOL_PROPERTY(PlotPoints),
    DED_STRING_PROPERTY(Title),
    DED_SINGLE_PROPERTY(YTickInterval),
    DED_LONG_PROPERTY(ZoomXSplit),
    DED_LONG_PROPERTY(ZoomXSplitLeft),
    DED_LONG_PROPERTY(ZoomXSplitRight),
    DED_LONG_PROPERTY(ZoomXType),
    DED_LONG_PROPERTY(ZoomYSplit),
    DED_LONG_PROPERTY(ZoomYSplitTop),
    DED_LONG_PROPERTY(ZoomYSplitBottom),
    DED_LONG_PROPERTY(ZoomYType),
    DED_SINGLE_PROPERTY(XTickInterval),
    DED_FONT_PROPERTY(TitleFont),
    DED_LONG_PROPERTY(BorderStyle),
    DED_LONG_PROPERTY(BackStyle),
    // Beyond the interface.
    DED_BOOL_PROPERTY(AutoTicks),
    DED_BOOL_PROPERTY(XTickFixed),
    DED_BOOL_PROPERTY(YTickFixed),
    {"XTickStep", K::Get, [](ControlCore& g, Call&) { return Variant::Single(g.XTickStep()); }},
    {"YTickStep", K::Get, [](ControlCore& g, Call&) { return Variant::Single(g.YTickStep()); }},
    DED_BOOL_PROPERTY(AutoRangePadding),
    DED_BOOL_PROPERTY(GridLines),
    DED_BOOL_PROPERTY(MouseZoom),
    DED_BOOL_PROPERTY(HoverReadout),
    {"ZoomBack", K::Method, [](ControlCore& g, Call&) { g.ZoomBack(); return None(); }},
    {"ZoomForward", K::Method, [](ControlCore& g, Call&) { g.ZoomForward(); return None(); }},
    {"ExportSvg", K::Method, [](ControlCore& g, Call& c) { g.ExportSvg(c.Str(0)); return None(); }},
    DED_BOOL_PROPERTY(Antialiasing),
    DED_DOUBLE_PROPERTY(XAxisMinExact),
    DED_DOUBLE_PROPERTY(XAxisMaxExact),
    DED_DOUBLE_PROPERTY(YAxisMinExact),
    DED_DOUBLE_PROPERTY(YAxisMaxExact),
    DED_STRING_PROPERTY(TimeZone),
};

#undef DED_LONG_PROPERTY
#undef DED_SINGLE_PROPERTY
#undef DED_DOUBLE_PROPERTY
#undef DED_BOOL_PROPERTY
#undef DED_STRING_PROPERTY
#undef DED_FONT_PROPERTY

// The invoker of each table entry, matched once by exact name and kind.
const std::map<const MemberInfo*, Invoker>& InvokerMap() {
    // Built on the first call and kept for the life of the program; the language makes that first
    // initialisation happen once even with several threads. The keys are addresses, so the lookup
    // in Invoke works only while FindMember returns pointers into the same list that Members()
    // gives here.
    static const std::map<const MemberInfo*, Invoker> map = [] {
        std::map<const MemberInfo*, Invoker> m;
        // Every invoker is compared with every table entry, a cost paid once. An invoker without a
        // table entry is dropped silently, and a table entry without an invoker gets no key, which
        // Invoke then reports as NotSupported. Should two invokers share name and kind, the later
        // one wins.
        for (const InvokerEntry& e : kInvokers)
            for (const MemberInfo& info : Members())
                if (info.kind == e.kind && info.name == e.name) m[&info] = e.fn;
        return m;
    }();
    return map;
}

// The result takes the source's bounds, so both storages have the same length and one flat loop
// serves any number of dimensions. An element that CSng rejects ends the whole conversion, and no
// partly filled array gets out.
SingleArray ToSingles(const VariantArray& source) {
    SingleArray out(source.Bounds());
    for (int64_t i = 0; i < source.Size(); ++i) out.storage()[i] = CSng(source.storage()[i]);
    return out;
}

// The opposite direction, with the same bounds and flat order. Each element becomes a Single
// Variant, so no precision is gained or lost.
VariantArray ToVariants(const SingleArray& source) {
    VariantArray out(source.Bounds());
    for (int64_t i = 0; i < source.Size(); ++i) out.storage()[i] = Variant::Single(source.storage()[i]);
    return out;
}

}  // namespace

// The colour and enumeration types share the Long conversion. Whether the number is a valid member
// of the enumeration is not checked here, so that is left to the member receiving it.
Variant ConvertToDeclared(ValueType type, const Variant& v) {
    switch (type) {
        case ValueType::Long:
        case ValueType::Colour:
        case ValueType::ChartTypes:
        case ValueType::AxisTypes:
        case ValueType::BackStyleTypes:
        case ValueType::BorderStyleTypes:
        case ValueType::ZoomXTypes:
        case ValueType::ZoomYTypes: return Variant::Long(CLng(v));
        case ValueType::Integer: return Variant::Integer(CInt(v));
        case ValueType::Single: return Variant::Single(CSng(v));
        case ValueType::Double: return Variant::Double(CDbl(v));
        case ValueType::Boolean: return Variant::Boolean(CBool(v));
        case ValueType::String: return Variant(CStr(v));
        case ValueType::Variant: return v;
        // An object passes unchanged without a look at what kind it is, and Empty becomes a null
        // font reference. Anything else is a mismatch. The case relies on Raise not returning, as
        // otherwise a bad font would run on into the array case below.
        case ValueType::Font:
            if (v.Type() == VarType::Object) return v;
            if (v.IsEmpty()) return Variant(platform::FontRef());  // Nothing
            Raise(ErrorNumber::TypeMismatch);
        case ValueType::SingleArray:
            // A Single array is passed on as it is, and a Variant array is converted element by
            // element. A lone number is a mismatch; it is not wrapped into a one-element array.
            if (v.Type() == VarType::SingleArray) return v;
            if (v.Type() == VarType::Array) return Variant(ToSingles(v.Array()));
            Raise(ErrorNumber::TypeMismatch);
        case ValueType::VariantArray:
            if (v.Type() == VarType::Array) return v;
            if (v.Type() == VarType::SingleArray) return Variant(ToVariants(v.Singles()));
            Raise(ErrorNumber::TypeMismatch);
    }
    // Reached only by a type value that has no case above.
    Raise(ErrorNumber::TypeMismatch);
}

const MemberInfo* ResolveMember(const std::string& name, MemberKind kind) {
    // The exact kind has priority, so the two fallbacks matter only when the name lacks an entry
    // of the kind asked for. Reading Refresh as a Get thus ends at its Method entry. Let and Set
    // have no fallback, so a write can never turn into a read or a call.
    if (const MemberInfo* m = FindMember(name, kind)) return m;
    if (kind == K::Method) return FindMember(name, K::Get);
    if (kind == K::Get) return FindMember(name, K::Method);
    return nullptr;
}

InvokeOutcome Invoke(ControlCore& control, const std::string& name, MemberKind kind,
                     DispatchArgs& args, const Variant& value) {
    const MemberInfo* member = ResolveMember(name, kind);
    // The name is settled before the arguments are looked at, so an unknown member is reported
    // even if its arguments are wrong too.
    if (!member) Raise(ErrorNumber::NotSupported);
    auto found = InvokerMap().find(member);
    if (found == InvokerMap().end()) Raise(ErrorNumber::NotSupported);

    const std::vector<ParamInfo>& params = member->params;
    // Checked before any conversion. It also guarantees that each index into `args` is a valid
    // index into `call.written` in the copy-back loop below.
    if (args.size() > params.size()) Raise(450);

    Call call;
    call.a.reserve(params.size());
    // Sized by the parameters and not by the arguments given, because a member may write to an
    // optional parameter that the caller left out.
    call.written.assign(params.size(), false);
    for (size_t i = 0; i < params.size(); ++i) {
        const ParamInfo& p = params[i];
        // The size test must come first, as `args` may be shorter than `params`. A trailing
        // argument left off and one given as nullopt are treated alike.
        if (i < args.size() && args[i].has_value()) {
            call.a.push_back(ConvertToDeclared(p.type, *args[i]));
        } else if (p.optional) {
            // The default is taken without conversion, so the table must hold it in the declared
            // type already.
            call.a.push_back(p.defaultValue);
        } else {
            Raise(449);
        }
    }
    // The value is converted after all the arguments, so a bad argument is reported ahead of a bad
    // value. Let and Set entries must carry a type, since it is dereferenced here.
    if (member->kind == K::Let || member->kind == K::Set) call.value = ConvertToDeclared(*member->type, value);

    InvokeOutcome outcome;
    // Nothing has touched the control up to here: a failed lookup, count or conversion leaves it
    // unchanged.
    outcome.value = found->second(control, call);
    outcome.written.assign(args.size(), false);
    // Runs over the given arguments only, so a value written to a trailing parameter left off is
    // discarded. With two parameters and one argument, a write to index 1 has nowhere to go.
    for (size_t i = 0; i < args.size(); ++i) {
        if (call.written[i]) {
            // The caller gets a Long whatever type it passed in, and an argument given as nullopt
            // now holds a value.
            args[i] = call.a[i];
            outcome.written[i] = true;
        }
    }
    return outcome;
}

}  // namespace DuzezEvivaDiroduv
