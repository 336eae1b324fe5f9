// Design-time settings to and from the container's property store, in one
// fixed order. No error handler: a store failure or an unreadable value stops
// at that entry, with the entries before it already applied or saved.
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "scaling/AxisKind.h"

namespace DuzezEvivaDiroduv {

namespace {
constexpr float kUnset = -99999.0f;
constexpr int32_t kButtonFace = static_cast<int32_t>(0x8000000F);
constexpr int32_t kButtonText = static_cast<int32_t>(0x80000012);

Variant Int(int16_t v) { return Variant::Integer(v); }
Variant Lng(int32_t v) { return Variant::Long(v); }
Variant Sng(float v) { return Variant::Single(v); }
Variant Bool(bool v) { return Variant::Boolean(v); }

// A saved base that has no logarithm falls back to base 10, and so does one
// that is no number at all (a text): that row's own rule, not an error.
void ReadBase(const Variant& saved, float& base, float& baseLn) {
    float b = 10;
    try {
        b = CSng(saved);
    } catch (const RuntimeError& e) {
        if (e.Number() != ErrorNumber::TypeMismatch) throw;
    }
    if (!(b > 0)) b = 10;
    base = b;
    baseLn = static_cast<float>(std::log(static_cast<double>(b)));
}
}  // namespace

void ControlCore::UserControl_WriteProperties(platform::PropertyBag& bag) {
    const platform::FontRef ambient = site_.AmbientFont();
    auto put = [&](const char* name, const Variant& value, std::optional<Variant> def = std::nullopt) {
        bag.WriteProperty(name, value, def);
    };
    // The control's own switches come first, each only when on: the store of
    // a control that uses none of them is what it always was, and a store
    // that lost its end still holds them whole when it holds the rest.
    for (const auto& [name, on] : ExtensionSwitches())
        if (on) put(name, Bool(true), Bool(false));
    // Time axes: the zone, and the limits to the fraction of a second the
    // Single entries cannot hold.
    if (!cfg.TimeZone.empty()) put("TimeZone", Variant(cfg.TimeZone), Variant(""));
    for (const auto& [name, value] : ExactTimeLimits()) put(name, Variant::Double(value));
    put("BackColor", Lng(site_.BackColor()), Lng(kButtonFace));
    put("ForeColor", Lng(site_.ForeColor()), Lng(kButtonText));
    put("Enabled", Bool(site_.Enabled()), Bool(true));
    put("Font", Variant(site_.Font()), Variant(ambient));
    put("BackStyle", Int(site_.BackStyle()), Int(1));
    put("BorderStyle", Int(site_.BorderStyle()), Int(1));
    put("ChartType", Lng(cfg.ChartType), Lng(0));
    put("DisplayLegend", Bool(cfg.DisplayLegend), Bool(false));
    put("DisplayAxes", Bool(cfg.DisplayAxes), Bool(true));
    put("PlotPoints", Bool(cfg.PlotPoints), Bool(false));
    put("Title", Variant(cfg.Title), Variant(""));
    // A title without a font of its own is saved as using the container's.
    put("TitleFont", Variant(cfg.TitleFont ? cfg.TitleFont : ambient), Variant(ambient));
    put("YAxisMin", Sng(YAxisMin()));
    put("YAxisMax", Sng(YAxisMax()));
    put("YTickInterval", Sng(axes.YTickInterval), Sng(1));
    put("YAxisType", Lng(axes.YAxisType), Lng(0));
    put("YAxisCutoff", Sng(axes.YAxisCutoff), Sng(1));
    put("YAxisLabel", Variant(axes.YAxisLabel), Variant(""));
    put("XAxisMin", Sng(XAxisMin()));
    put("XAxisMax", Sng(XAxisMax()));
    put("XTickInterval", Sng(axes.XTickInterval), Sng(1));
    put("XAxisType", Lng(axes.XAxisType), Lng(0));
    put("XAxisCutoff", Sng(axes.XAxisCutoff), Sng(1));
    put("XAxisLabel", Variant(axes.XAxisLabel), Variant(""));
    put("DataNull", Sng(cfg.DataNull));
    put("MarkerSize", Lng(cfg.MarkerSize));
    put("XBaseLog", Sng(axes.XBaseLog));
    put("YBaseLog", Sng(axes.YBaseLog));
    put("SetMargins", Bool(cfg.SetMargins));
    put("YAxisTopMargin", Sng(axes.YAxisTopMargin));
    put("YAxisBottomMargin", Sng(axes.YAxisBottomMargin));
    put("XAxisLeftMargin", Sng(axes.XAxisLeftMargin));
    put("XAxisRightMargin", Sng(axes.XAxisRightMargin));
    put("DoZoom", Bool(cfg.DoZoom));
    put("ZoomXSplit", Lng(zoom.ZoomXSplit));
    put("ZoomXSplitLeft", Lng(zoom.ZoomXSplitLeft));
    put("ZoomXSplitRight", Lng(zoom.ZoomXSplitRight));
    put("ZoomYSplit", Lng(zoom.ZoomYSplit));
    put("ZoomYSplitTop", Lng(zoom.ZoomYSplitTop));
    put("ZoomYSplitBottom", Lng(zoom.ZoomYSplitBottom));
    put("ZoomXType", Lng(zoom.ZoomXType));
    put("ZoomYType", Lng(zoom.ZoomYType));
}

void ControlCore::UserControl_ReadProperties(platform::PropertyBag& bag) {
    const platform::FontRef ambient = site_.AmbientFont();
    auto get = [&](const char* name, const Variant& def) { return bag.ReadProperty(name, def); };
    // The stored limits are plain seconds on a Time axis: read at origin 0.
    MoveTimeOrigin(true, -axes.XTimeOrigin);
    MoveTimeOrigin(false, -axes.YTimeOrigin);
    site_.SetBackColor(CLng(get("BackColor", Lng(kButtonFace))));
    site_.SetForeColor(CLng(get("ForeColor", Lng(kButtonText))));
    site_.SetEnabled(CBool(get("Enabled", Bool(true))));
    Font(get("Font", Variant(ambient)).Font());
    site_.SetBackStyle(CInt(get("BackStyle", Int(1))));
    site_.SetBorderStyle(CInt(get("BorderStyle", Int(1))));
    cfg.ChartType = CLng(get("ChartType", Int(0)));
    cfg.DisplayLegend = CBool(get("DisplayLegend", Bool(false)));
    cfg.DisplayAxes = CBool(get("DisplayAxes", Bool(true)));
    cfg.PlotPoints = CBool(get("PlotPoints", Int(0)));
    cfg.Title = CStr(get("Title", Variant("")));
    cfg.TitleFont = get("TitleFont", Variant(ambient)).Font();
    axes.YViewMin = CSng(get("YAxisMin", Lng(-99999)));
    axes.YViewMax = CSng(get("YAxisMax", Lng(-99999)));
    axes.YTickInterval = CSng(get("YTickInterval", Int(1)));
    axes.YAxisType = CLng(get("YAxisType", Int(0)));
    axes.YAxisCutoff = CSng(get("YAxisCutoff", Int(1)));
    axes.YAxisLabel = CStr(get("YAxisLabel", Variant("")));
    axes.YFullMin = axes.YViewMin;
    axes.YFullMax = axes.YViewMax;
    axes.XViewMin = CSng(get("XAxisMin", Lng(-99999)));
    axes.XViewMax = CSng(get("XAxisMax", Lng(-99999)));
    axes.XTickInterval = CSng(get("XTickInterval", Int(1)));
    axes.XAxisType = CLng(get("xAxisType", Int(0)));
    axes.XAxisCutoff = CSng(get("xAxisCutoff", Int(1)));
    axes.XAxisLabel = CStr(get("XAxisLabel", Variant("")));
    axes.XFullMin = axes.XViewMin;
    axes.XFullMax = axes.XViewMax;
    cfg.DataNull = CSng(get("DataNull", Int(-999)));
    cfg.MarkerSize = CLng(get("MarkerSize", Int(35)));
    ReadBase(get("XBaseLog", Int(10)), axes.XBaseLog, axes.XBaseLn);
    ReadBase(get("YBaseLog", Int(10)), axes.YBaseLog, axes.YBaseLn);
    cfg.SetMargins = CBool(get("SetMargins", Bool(false)));
    axes.YAxisTopMargin = CSng(get("YAxisTopMargin", Int(0)));
    axes.YAxisBottomMargin = CSng(get("YAxisBottomMargin", Int(0)));
    axes.XAxisLeftMargin = CSng(get("XAxisLeftMargin", Int(0)));
    axes.XAxisRightMargin = CSng(get("XAxisRightMargin", Int(0)));
    cfg.DoZoom = CBool(get("DoZoom", Bool(false)));
    site_.Item(platform::MenuId::mnuZoom).SetChecked(cfg.DoZoom);
    zoom.ZoomXSplit = CLng(get("ZoomXSplit", Int(-1)));
    zoom.ZoomXSplitLeft = CLng(get("ZoomXSplitLeft", Lng(255)));
    zoom.ZoomXSplitRight = CLng(get("ZoomXSplitRight", Lng(65280)));
    zoom.ZoomYSplit = CLng(get("ZoomYSplit", Int(-1)));
    zoom.ZoomYSplitTop = CLng(get("ZoomYSplitTop", Lng(255)));
    zoom.ZoomYSplitBottom = CLng(get("ZoomYSplitBottom", Lng(65280)));
    zoom.ZoomXType = CLng(get("ZoomXType", Int(1)));
    zoom.ZoomYType = CLng(get("ZoomYType", Int(1)));
    for (const auto& [name, on] : ExtensionSwitches()) on.get() = CBool(bag.ReadAddedProperty(name, Bool(false)));
    ReadTimeSettings(bag);
}

// Exact limits of the Time axes whose ranges are set, by their entry names.
std::vector<std::pair<const char*, double>> ControlCore::ExactTimeLimits() const {
    std::vector<std::pair<const char*, double>> limits;
    auto add = [&](int32_t type, const char* minName, double min, const char* maxName, double max) {
        if (!IsTimeAxis(type) || min == kUnset || max == kUnset) return;
        limits.emplace_back(minName, min);
        limits.emplace_back(maxName, max);
    };
    add(axes.XAxisType, "XAxisMinExact", XAxisMinExact(), "XAxisMaxExact", XAxisMaxExact());
    add(axes.YAxisType, "YAxisMinExact", YAxisMinExact(), "YAxisMaxExact", YAxisMaxExact());
    return limits;
}

void ControlCore::ReadTimeSettings(platform::PropertyBag& bag) {
    // A zone this machine does not know keeps its name (so it is saved
    // again) and labels in UTC meanwhile.
    cfg.TimeZone = CStr(bag.ReadAddedProperty("TimeZone", Variant("")));
    zone_.reset();
    try {
        if (!cfg.TimeZone.empty()) TimeZone(cfg.TimeZone);
    } catch (const RuntimeError&) {
    }
    const struct {
        const char* name;
        void (ControlCore::*set)(double);
    } exact[] = {{"XAxisMinExact", &ControlCore::XAxisMinExact},
                 {"XAxisMaxExact", &ControlCore::XAxisMaxExact},
                 {"YAxisMinExact", &ControlCore::YAxisMinExact},
                 {"YAxisMaxExact", &ControlCore::YAxisMaxExact}};
    for (const auto& e : exact) {
        const Variant v = bag.ReadAddedProperty(e.name, Variant());
        if (!v.IsEmpty()) (this->*e.set)(CDbl(v));
    }
}

std::vector<std::pair<const char*, std::reference_wrapper<bool>>> ControlCore::ExtensionSwitches() {
    return {{"AutoTicks", cfg.AutoTicks},
            {"XTickFixed", cfg.XTickFixed},
            {"YTickFixed", cfg.YTickFixed},
            {"AutoRangePadding", cfg.AutoRangePadding},
            {"GridLines", cfg.GridLines},
            {"MouseZoom", cfg.MouseZoom},
            {"HoverReadout", cfg.HoverReadout},
            {"Antialiasing", cfg.Antialiasing}};
}

}  // namespace DuzezEvivaDiroduv
