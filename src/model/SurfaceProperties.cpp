// Properties that live on the control surface itself: the control keeps no
// copy, so the container's surface is the single source of truth.
#include "DuzezEvivaDiroduv/GraphControl.h"

namespace DuzezEvivaDiroduv {

namespace {
// The surface keeps its styles as 16-bit values; a wider value is refused
// before anything is changed.
int16_t SurfaceStyleValue(int32_t value) {
    if (value < -32768 || value > 32767) Raise(ErrorNumber::Overflow);
    return static_cast<int16_t>(value);
}
}  // namespace

int32_t GraphControl::BackColor() const { return site_.BackColor(); }
void GraphControl::BackColor(int32_t value) {
    site_.SetBackColor(value);
    NotifyChanged("BackColor");
}

int32_t GraphControl::ForeColor() const { return site_.ForeColor(); }
void GraphControl::ForeColor(int32_t value) {
    site_.SetForeColor(value);
    NotifyChanged("ForeColor");
}

bool GraphControl::Enabled() const { return site_.Enabled(); }
void GraphControl::Enabled(bool value) {
    site_.SetEnabled(value);
    NotifyChanged("Enabled");
}

platform::FontRef GraphControl::Font() const { return site_.Font(); }
void GraphControl::Font(platform::FontRef value) {
    // The surface always needs a font to measure text with.
    if (!value) Raise(ErrorNumber::ObjectNotSet);
    site_.SetFont(std::move(value));
    NotifyChanged("Font");
}

int32_t GraphControl::BorderStyle() const { return site_.BorderStyle(); }
void GraphControl::BorderStyle(int32_t value) {
    site_.SetBorderStyle(SurfaceStyleValue(value));
    NotifyChanged("BorderStyle");
}

int32_t GraphControl::BackStyle() const { return site_.BackStyle(); }
void GraphControl::BackStyle(int32_t value) {
    site_.SetBackStyle(SurfaceStyleValue(value));
    NotifyChanged("BackStyle");
}

}  // namespace DuzezEvivaDiroduv
