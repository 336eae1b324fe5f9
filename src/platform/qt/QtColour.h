// Colours of the control (red + 256 green + 65536 blue, or a system colour
// with the high bit set) as Qt colours.
#pragma once

#include <QColor>
#include <cstdint>

namespace DuzezEvivaDiroduv::qt {

// A system colour (&H80000000 + index) resolves through the application palette.
QColor ToQColor(int32_t colour);

}  // namespace DuzezEvivaDiroduv::qt
