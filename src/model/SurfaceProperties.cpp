// Properties that live on the control surface itself: the control keeps no
// copy, so the container's surface is the single source of truth.
#include "model/ControlCore.h"

namespace DuzezEvivaDiroduv {

namespace {
// The surface keeps its styles as 16-bit values; a wider value is refused
// before anything is changed.
int16_t SurfaceStyleValue(int32_t value) {
    if (value < -32768 || value > 32767) Raise(ErrorNumber::Overflow);
    return static_cast<int16_t>(value);
}
}  // namespace

int32_t ControlCore::BackColor() const { return site_.BackColor(); }
void ControlCore::BackColor(int32_t value) {
    site_.SetBackColor(value);
    NotifyChanged("BackColor");
}

int32_t ControlCore::ForeColor() const { return site_.ForeColor(); }
void ControlCore::ForeColor(int32_t value) {
    site_.SetForeColor(value);
    NotifyChanged("ForeColor");
}

bool ControlCore::Enabled() const { return site_.Enabled(); }
void ControlCore::Enabled(bool value) {
    site_.SetEnabled(value);
    NotifyChanged("Enabled");
}

platform::FontRef ControlCore::Font() const { return site_.Font(); }
void ControlCore::Font(platform::FontRef value) {
    // The surface always needs a font to measure text with.
    if (!value) Raise(ErrorNumber::ObjectNotSet);
    site_.SetFont(std::move(value));
    NotifyChanged("Font");
}

int32_t ControlCore::BorderStyle() const { return site_.BorderStyle(); }
void ControlCore::BorderStyle(int32_t value) {
    site_.SetBorderStyle(SurfaceStyleValue(value));
    NotifyChanged("BorderStyle");
}

int32_t ControlCore::BackStyle() const { return site_.BackStyle(); }
void ControlCore::BackStyle(int32_t value) {
    site_.SetBackStyle(SurfaceStyleValue(value));
    NotifyChanged("BackStyle");
}

}  // namespace DuzezEvivaDiroduv
