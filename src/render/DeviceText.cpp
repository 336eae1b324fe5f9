// Texts in drawing units: the chart's text font (face and size of TitleFont,
// the weight the caller set), rotated counter-clockwise, anchored at the
// left end of the baseline; and the placement of the two axis labels.
#include <algorithm>
#include <cmath>

#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "render/GdiSelection.h"

namespace DuzezEvivaDiroduv {

namespace {
// Metafiles are laid out at a fixed 300 units per inch (see the export).
constexpr double kMetafileUnitsPerInch = 300;
constexpr double kPointsPerInch = 72;
// The labels are measured in the control's font but drawn bold.
constexpr double kBoldWidening = 1.15;
// Device units: half the side of the largest surface, as tall as a text
// on any real page gets.
constexpr double kMaxFontHeight = 16384;
}  // namespace

int32_t ControlCore::ChartFontHeight(double unitsPerInch) const {
    const float size = cfg.TitleFont ? cfg.TitleFont->Size : 0.0f;
    // No text is taller than the largest page a device has (a font of
    // more would cost gigabytes to draw and show nothing more).
    const double asked = -(static_cast<double>(size) * unitsPerInch / kPointsPerInch * dev.OutputScale);
    return ToLong(std::clamp(asked, -kMaxFontHeight, kMaxFontHeight));
}

double ControlCore::MetafileTextWidth(const std::string& text, int32_t weight) const {
    if (!dev.MetafileMode || !dev.Device || !cfg.TitleFont || !(dev.DeviceScale > 0)) return -1;
    // The font DeviceText makes for the metafile, unturned.
    platform::LogFont font = dev.FontSpec;
    font.SetFace(cfg.TitleFont->Name);
    font.height = ChartFontHeight(kMetafileUnitsPerInch);
    font.width = 0;
    font.escapement = 0;
    font.weight = weight;
    const int32_t units = dev.Device->TextWidthAsRead(font, text);
    return units < 0 ? -1 : units / static_cast<double>(dev.DeviceScale);
}

void ControlCore::DeviceText(float text_angle, float x, float y, const std::string& chstr) {
    if (stream.StreamRecording) {
        AppendRecord({Variant::Integer(14), Variant::Single(text_angle), Variant::Single(x),
                      Variant::Single(y), Variant(chstr)});
        return;
    }
    if (!cfg.TitleFont) Raise(ErrorNumber::ObjectNotSet);
    const platform::FontObject& font = *cfg.TitleFont;

    double unitsPerInch = kMetafileUnitsPerInch;
    if (!dev.MetafileMode) {
        // The size follows the resolution of the drawing object (the surface
        // or the printer), which is what the font's points are meant for.
        platform::DeviceContext* target = platform::DeviceContextRegistry::Find(TargetDC());
        if (!target) target = dev.Device;
        unitsPerInch = target ? target->GetDeviceCaps(platform::Caps::LOGPIXELSY) : 96;
    }
    const double turn = dev.DeviceLandscape ? 900 : 0;
    const int32_t escapement = ToLong(static_cast<double>(text_angle) * 10 - turn);
    const int32_t height = ChartFontHeight(unitsPerInch);
    // Mapped before the font exists, so an overflow leaves no object behind.
    const platform::DevicePoint at = MapPoint(x, y);

    dev.FontSpec.SetFace(font.Name);
    dev.FontSpec.escapement = escapement;
    dev.FontSpec.height = height;
    dev.FontSpec.width = 0;
    if (!dev.Device) return;
    platform::DeviceContext& dc = *dev.Device;

    render::GdiSelection selected(dc, dc.CreateFontIndirectA(dev.FontSpec));
    dc.SetTextAlign(platform::kTaBaseline);
    dc.TextOutA(at.x, at.y, chstr);
}

void ControlCore::DrawAxisLabels(int32_t IsXLabel, float text_angle) {
    const std::string& label = IsXLabel != 0 ? axes.XAxisLabel : axes.YAxisLabel;
    const double W = site_.TextWidth(label);
    const double H = site_.TextHeight(label);
    const Quad& plot = geo.PlotRect;
    double x, y;
    if (IsXLabel != 0) {
        x = (static_cast<double>(plot[1]) + plot[2]) / 2 - kBoldWidening * W / 2;
        y = static_cast<double>(site_.Picture(platform::PictureId::Picture_graph).Height()) -
            site_.TwipsPerPixelY() - H / 2;
    } else {
        x = H;
        y = (static_cast<double>(plot[3]) + plot[4] + kBoldWidening * W) / 2;
    }
    DeviceText(text_angle, ToSingle(x), ToSingle(y), label);
}

}  // namespace DuzezEvivaDiroduv
