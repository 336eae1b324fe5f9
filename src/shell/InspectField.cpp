// Read-only views of the control's state fields as Variants, for inspection
// from outside (the automation bridge, black-box tests). Arrays keep their
// bounds; a four-value rectangle or range is an array indexed 1 to 4.
#include <functional>
#include <map>

#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/MemberTable.h"
#include "InspectFields.h"

namespace DuzezEvivaDiroduv {

namespace {

using Reader = std::function<Variant(const ControlCore&, platform::ControlSite&)>;

// These short forms keep each field in the table to one expression and fix the Variant type the
// reader sees, so an int32_t is reported as a Long and a float as a Single without widening.
Variant L(int32_t v) { return Variant::Long(v); }
Variant S(float v) { return Variant::Single(v); }
Variant B(bool v) { return Variant::Boolean(v); }

// Copies an array into a Variant array of the same bounds, with `element` turning each stored
// value into a Variant. The result is a snapshot: later changes in the control do not show in it,
// and writing to it does not reach the control.
template <class T, class F>
Variant ArrayOf(const Array<T>& a, F element) {
    VariantArray out(a.Bounds());
    // Equal bounds give equal storage length, so the flat index addresses the same element in
    // both, whatever the number of dimensions.
    for (int64_t i = 0; i < a.Size(); ++i) out.storage()[i] = element(a.storage()[i]);
    return Variant(std::move(out));
}

Variant Longs(const Array<int32_t>& a) { return ArrayOf(a, [](int32_t v) { return L(v); }); }
Variant Doubles(const Array<double>& a) { return ArrayOf(a, [](double v) { return Variant::Double(v); }); }

// For fixed lists that are indexed from 0 in the code. The bounds come from N, so three values
// give an array from 0 to 2.
template <size_t N>
Variant PlainList(const std::array<int32_t, N>& values) {
    VariantArray out = VariantArray::Dim1(0, static_cast<int32_t>(N) - 1);
    for (size_t i = 0; i < N; ++i) out.at(static_cast<int32_t>(i)) = L(values[i]);
    return Variant(std::move(out));
}

// The loop starts at 1 because a Quad is indexed 1 to 4, as in the pixel mapping, where
// PlotRect[1] is subtracted from x. The result is a Single array and not an array of Variants.
Variant QuadOf(const Quad& q) {
    SingleArray out = SingleArray::Dim1(1, 4);
    for (int32_t i = 1; i <= 4; ++i) out.at(i) = q[i];
    return Variant(std::move(out));
}

// One row per point, with x in column 0 and y in column 1. Three points give bounds 0 to 2 by 0 to
// 1, and the last y is at (2, 1).
Variant Points(const std::vector<platform::DevicePoint>& pts) {
    // The size is made signed before 1 is subtracted, so an empty list asks for an upper bound of
    // -1 and not for a huge unsigned number.
    VariantArray out = VariantArray::Dim2(0, static_cast<int32_t>(pts.size()) - 1, 0, 1);
    for (size_t i = 0; i < pts.size(); ++i) {
        out.at(static_cast<int32_t>(i), 0) = L(pts[i].x);
        out.at(static_cast<int32_t>(i), 1) = L(pts[i].y);
    }
    return Variant(std::move(out));
}

// Callers tell the four values apart by position alone, so their order is part of what this view
// promises.
Variant Pen(const platform::LogPen& p) {
    VariantArray out = VariantArray::Dim1(0, 3);
    out.at(0) = L(p.style);
    out.at(1) = L(p.widthX);
    out.at(2) = L(p.widthY);
    out.at(3) = L(p.colour);
    return Variant(std::move(out));
}

Variant FontSpecOf(const platform::LogFont& f) {
    // The position in this list is the index the caller sees: height is 0 and the face name is 13,
    // the only string among Longs. A new field belongs at the end, since one put in the middle
    // would shift all that follow.
    const Variant fields[] = {L(f.height),        L(f.width),         L(f.escapement),
                              L(f.orientation),   L(f.weight),        L(f.italic),
                              L(f.underline),     L(f.strikeOut),     L(f.charSet),
                              L(f.outPrecision),  L(f.clipPrecision), L(f.quality),
                              L(f.pitchAndFamily), Variant(f.Face())};
    // The upper bound follows the length of the list, so an added field needs no change here.
    VariantArray out = VariantArray::Dim1(0, static_cast<int32_t>(std::size(fields)) - 1);
    for (int32_t i = 0; i <= out.UBound(); ++i) out.at(i) = fields[i];
    return Variant(std::move(out));
}

// A nested result: each outer element is itself an array, holding the corner count at 0 and the
// array of doubles at 1. That inner array keeps its own bounds, so a reader should ask for them
// and not assume a start at 0.
Variant Polygons(const std::vector<PolygonTest>& list) {
    VariantArray out = VariantArray::Dim1(0, static_cast<int32_t>(list.size()) - 1);
    for (size_t i = 0; i < list.size(); ++i) {
        // Made anew on each pass, because the previous one was moved into the result.
        VariantArray entry = VariantArray::Dim1(0, 1);
        entry.at(0) = L(list[i].num_corn);
        entry.at(1) = Doubles(list[i].pol_cof);
        out.at(static_cast<int32_t>(i)) = Variant(std::move(entry));
    }
    return Variant(std::move(out));
}

// Makes one table entry whose name is the text of `name` and whose reader evaluates `expr` with
// the control as `g`. The expression runs at each read, not when the table is built. A comma in it
// must stand inside parentheses, as in the ArrayOf entries, or the preprocessor would take it for
// a third argument.
#define DED_FIELD(name, expr) \
    {#name, [](const ControlCore& g, platform::ControlSite&) -> Variant { return expr; }}

const std::vector<std::pair<const char*, Reader>>& Readers() {
    // Built on first use and not changed afterwards, which lets FindReader hand out pointers into
    // it. Values are given as the control holds them, without translation. On a Time axis the view
    // limits, full limits and data are therefore seconds after the axis origin: with an origin of
    // 1800000000, an XViewMin of 60 stands for 1800000060.
    static const std::vector<std::pair<const char*, Reader>> readers = {
        // chart settings
        DED_FIELD(ChartType, L(g.cfg.ChartType)),
        DED_FIELD(Title, Variant(g.cfg.Title)),
        DED_FIELD(TitleFont, Variant(g.cfg.TitleFont)),
        DED_FIELD(PlotPoints, B(g.cfg.PlotPoints)),
        DED_FIELD(DisplayLegend, B(g.cfg.DisplayLegend)),
        DED_FIELD(DisplayAxes, B(g.cfg.DisplayAxes)),
        DED_FIELD(SetMargins, B(g.cfg.SetMargins)),
        DED_FIELD(MarkerSize, L(g.cfg.MarkerSize)),
        DED_FIELD(DataNull, S(g.cfg.DataNull)),
        DED_FIELD(DoZoom, B(g.cfg.DoZoom)),
        // axes
        DED_FIELD(XAxisType, L(g.axes.XAxisType)),
        DED_FIELD(YAxisType, L(g.axes.YAxisType)),
        DED_FIELD(XAxisCutoff, S(g.axes.XAxisCutoff)),
        DED_FIELD(YAxisCutoff, S(g.axes.YAxisCutoff)),
        DED_FIELD(XBaseLog, S(g.axes.XBaseLog)),
        DED_FIELD(YBaseLog, S(g.axes.YBaseLog)),
        DED_FIELD(XBaseLn, S(g.axes.XBaseLn)),
        DED_FIELD(YBaseLn, S(g.axes.YBaseLn)),
        DED_FIELD(XTickInterval, S(g.axes.XTickInterval)),
        DED_FIELD(YTickInterval, S(g.axes.YTickInterval)),
        DED_FIELD(XAxisLabel, Variant(g.axes.XAxisLabel)),
        DED_FIELD(YAxisLabel, Variant(g.axes.YAxisLabel)),
        DED_FIELD(XAxisLeftMargin, S(g.axes.XAxisLeftMargin)),
        DED_FIELD(XAxisRightMargin, S(g.axes.XAxisRightMargin)),
        DED_FIELD(YAxisTopMargin, S(g.axes.YAxisTopMargin)),
        DED_FIELD(YAxisBottomMargin, S(g.axes.YAxisBottomMargin)),
        DED_FIELD(XViewMin, S(g.axes.XViewMin)),
        DED_FIELD(XViewMax, S(g.axes.XViewMax)),
        DED_FIELD(YViewMin, S(g.axes.YViewMin)),
        DED_FIELD(YViewMax, S(g.axes.YViewMax)),
        DED_FIELD(XFullMin, S(g.axes.XFullMin)),
        DED_FIELD(XFullMax, S(g.axes.XFullMax)),
        DED_FIELD(YFullMin, S(g.axes.YFullMin)),
        DED_FIELD(YFullMax, S(g.axes.YFullMax)),
        // zoom
        DED_FIELD(ZoomXSplit, L(g.zoom.ZoomXSplit)),
        DED_FIELD(ZoomXSplitLeft, L(g.zoom.ZoomXSplitLeft)),
        DED_FIELD(ZoomXSplitRight, L(g.zoom.ZoomXSplitRight)),
        DED_FIELD(ZoomXType, L(g.zoom.ZoomXType)),
        DED_FIELD(ZoomYSplit, L(g.zoom.ZoomYSplit)),
        DED_FIELD(ZoomYSplitTop, L(g.zoom.ZoomYSplitTop)),
        DED_FIELD(ZoomYSplitBottom, L(g.zoom.ZoomYSplitBottom)),
        DED_FIELD(ZoomYType, L(g.zoom.ZoomYType)),
        DED_FIELD(XaxisZoomCentre, S(g.zoom.XaxisZoomCentre)),
        DED_FIELD(XaxisZoomRange, S(g.zoom.XaxisZoomRange)),
        DED_FIELD(YAxisZoomCentre, S(g.zoom.YAxisZoomCentre)),
        DED_FIELD(YAxisZoomRange, S(g.zoom.YAxisZoomRange)),
        DED_FIELD(ScrollBusy, B(g.zoom.ScrollBusy)),
        // series store
        DED_FIELD(GroupCount, L(g.store.GroupCount)),
        DED_FIELD(SeriesCount, L(g.store.SeriesCount)),
        DED_FIELD(MaxPoints, L(g.store.MaxPoints)),
        DED_FIELD(GroupTable, Longs(g.store.GroupTable)),
        DED_FIELD(XData, Doubles(g.store.XData)),
        DED_FIELD(YData, Doubles(g.store.YData)),
        DED_FIELD(PointMarkers, Longs(g.store.PointMarkers)),
        DED_FIELD(PointMarkerColours, Longs(g.store.PointMarkerColours)),
        DED_FIELD(SeriesColour, Longs(g.store.SeriesColour)),
        DED_FIELD(SeriesLegend, ArrayOf(g.store.SeriesLegend, [](const std::string& s) { return Variant(s); })),
        DED_FIELD(SeriesSelectable, ArrayOf(g.store.SeriesSelectable, [](uint8_t v) { return B(v != 0); })),
        DED_FIELD(SeriesLineWeight, Longs(g.store.SeriesLineWeight)),
        // selection
        DED_FIELD(PointIsSelected, B(g.sel.PointIsSelected)),
        DED_FIELD(SelectedPoint, PlainList(g.sel.SelectedPoint)),
        DED_FIELD(SelectedPointPos, PlainList(g.sel.SelectedPointPos)),
        // plot geometry
        DED_FIELD(PlotRect, QuadOf(g.geo.PlotRect)),
        DED_FIELD(TransformedView, QuadOf(g.geo.TransformedView)),
        DED_FIELD(XAxisScale, S(g.geo.XAxisScale)),
        DED_FIELD(YAxisScale, S(g.geo.YAxisScale)),
        DED_FIELD(PickToleranceX, S(g.geo.PickToleranceX)),
        DED_FIELD(PickToleranceY, S(g.geo.PickToleranceY)),
        DED_FIELD(PlotRightLimit, L(g.geo.PlotRightLimit)),
        DED_FIELD(PlotTopLimit, L(g.geo.PlotTopLimit)),
        DED_FIELD(YLabelHeight, L(g.geo.YLabelHeight)),
        DED_FIELD(XLabelHeight, L(g.geo.XLabelHeight)),
        // device mapping
        DED_FIELD(DrawDC, L(g.dev.DrawDC)),
        DED_FIELD(DrawTarget, Variant(g.dev.DrawTarget == DrawTargetKind::Printer ? "Printer" : "Picture_graph")),
        DED_FIELD(TwipsPerDevicePixelX, S(g.dev.TwipsPerDevicePixelX)),
        DED_FIELD(TwipsPerDevicePixelY, S(g.dev.TwipsPerDevicePixelY)),
        DED_FIELD(OutputScale, S(g.dev.OutputScale)),
        DED_FIELD(DeviceScale, S(g.dev.DeviceScale)),
        DED_FIELD(DeviceXOffset, S(g.dev.DeviceXOffset)),
        DED_FIELD(DeviceYOffset, S(g.dev.DeviceYOffset)),
        DED_FIELD(DeviceLandscape, B(g.dev.DeviceLandscape)),
        DED_FIELD(LandscapeSpan, S(g.dev.LandscapeSpan)),
        DED_FIELD(MetafileMode, B(g.dev.MetafileMode)),
        DED_FIELD(ClipRect, QuadOf(g.dev.ClipRect)),
        DED_FIELD(PenSpec, Pen(g.dev.PenSpec)),
        DED_FIELD(DefaultPenWidth, L(g.dev.DefaultPenWidth)),
        DED_FIELD(PenHandle, L(g.dev.PenHandle)),
        DED_FIELD(OldPenHandle, L(g.dev.OldPenHandle)),
        DED_FIELD(BrushHandle, L(g.dev.BrushHandle)),
        DED_FIELD(PolyPoints, Points(g.dev.PolyPoints)),
        DED_FIELD(PolyPointsAllocated, L(g.dev.PolyPointsAllocated)),
        DED_FIELD(RectX, Variant(g.dev.RectX)),
        DED_FIELD(RectY, Variant(g.dev.RectY)),
        DED_FIELD(FontSpec, FontSpecOf(g.dev.FontSpec)),
        DED_FIELD(FontHandle, L(g.dev.FontHandle)),
        DED_FIELD(OldFontHandle, L(g.dev.OldFontHandle)),
        // graphics stream
        DED_FIELD(StreamRecording, B(g.stream.StreamRecording)),
        DED_FIELD(StreamRecords, Variant(g.stream.StreamRecords)),
        DED_FIELD(StreamCapacity, L(g.stream.StreamCapacity)),
        DED_FIELD(StreamCount, L(g.stream.StreamCount)),
        // overlays and polygons
        DED_FIELD(OverlayList, Variant(g.ovl.OverlayList)),
        DED_FIELD(OverlayCapacity, L(g.ovl.OverlayCapacity)),
        DED_FIELD(OverlayCount, L(g.ovl.OverlayCount)),
        DED_FIELD(ChartDrawn, B(g.ovl.ChartDrawn)),
        DED_FIELD(PolygonList, Polygons(g.ovl.PolygonList)),
        DED_FIELD(PolygonCount, L(g.ovl.PolygonCount)),
        DED_FIELD(PolygonCapacity, L(g.ovl.PolygonCapacity)),
        DED_FIELD(OverlayPointsX, Variant(g.ovl.OverlayPointsX)),
        DED_FIELD(OverlayPointsY, Variant(g.ovl.OverlayPointsY)),
        DED_FIELD(OverlayPointsAllocated, L(g.ovl.OverlayPointsAllocated)),
        DED_FIELD(ReplayPolyX, Variant(g.ovl.ReplayPolyX)),
        DED_FIELD(ReplayPolyY, Variant(g.ovl.ReplayPolyY)),
        // guards
        DED_FIELD(RefreshBusy, B(g.RefreshBusy)),
        DED_FIELD(MouseBusy, B(g.MouseBusy)),
        // the drawing surface's settings that drawing relies on
        {"DrawMode", [](const ControlCore&, platform::ControlSite& site) -> Variant {
             // Written out without the macro because the value is held by the drawing surface and
             // not by the control, so the reader needs the site. It asks Picture_graph even while
             // DrawTarget is the printer.
             return Variant::Integer(site.Picture(platform::PictureId::Picture_graph).DrawMode());
         }},
        {"DrawWidth", [](const ControlCore&, platform::ControlSite& site) -> Variant {
             // Also read live from the surface, so it shows the width in force at the moment of
             // the call.
             return Variant::Integer(site.Picture(platform::PictureId::Picture_graph).DrawWidth());
         }},
    };
    return readers;
}

#undef DED_FIELD

const Reader* FindReader(const std::string& name) {
    // The loop must bind by reference: the address returned is that of the reader inside the
    // static table, whereas a copy would be gone on return. The first matching name wins, so a
    // duplicate further down would never be reached.
    for (const auto& [n, r] : Readers())
        if (SameMemberName(n, name)) return &r;
    return nullptr;
}

}  // namespace

// Decides by name alone and does not consult the table, so an unknown name gives false instead of
// an error. If either field is renamed in the table, its name has to be changed here too.
bool InspectFieldHoldsVariants(const std::string& name) {
    return SameMemberName(name, "StreamRecords") || SameMemberName(name, "OverlayList");
}

Variant ControlCore::InspectField(const std::string& name) const {
    const Reader* reader = FindReader(name);
    // An unknown name raises instead of returning Empty, so a misspelled field cannot be mistaken
    // for one that holds nothing. The message repeats the name as the caller gave it.
    if (!reader) Raise(ErrorNumber::InvalidProcedureCall, kErrorSource, "No state field named \"" + name + "\"");
    // The site is passed along for the entries that read the drawing surface; those made by the
    // macro ignore it.
    return (*reader)(*this, site_);
}

}  // namespace DuzezEvivaDiroduv
