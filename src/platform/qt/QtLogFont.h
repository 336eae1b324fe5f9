// The Qt font a LOGFONT asks for: face, character or cell height, weight and
// the style bytes. Rotation (escapement) is applied when drawing, not here.
#pragma once

#include <QFont>

#include "DuzezEvivaDiroduv/platform/DeviceContext.h"

namespace DuzezEvivaDiroduv::qt {

// `pixelsPerUnit` turns the LOGFONT's logical height into device pixels.
QFont FontFromLogFont(const platform::LogFont& lf, double pixelsPerUnit = 1.0);

}  // namespace DuzezEvivaDiroduv::qt
