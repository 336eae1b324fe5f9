// The pieces of SVG markup the SVG device writes: text and attribute values
// that any XML reader takes, whatever bytes the control's strings hold, and
// the colour, coordinate and font notations.
#pragma once

#include <cstdint>
#include <string>

#include "DuzezEvivaDiroduv/platform/DeviceContext.h"

namespace DuzezEvivaDiroduv::platform::svg {

// The control's text (UTF-8; a byte that is not part of valid UTF-8 stands
// for the Latin-1 character of that value) as escaped character data or
// attribute content. Characters XML does not allow become U+FFFD; tabs and
// line breaks are kept as character references.
void AppendEscaped(std::string& out, const std::string& text);

// "#rrggbb" of a packed colour (red + 256 green + 65536 blue).
std::string ColourValue(int32_t colour);

// A device coordinate as the centre of its pixel (v + 0.5), where a
// one-pixel stroke covers that pixel exactly.
void AppendPixelCentre(std::string& out, int32_t v);

// A number with at most two decimals, without trailing zeros.
std::string Decimal(double v);

// The font-family value of a logical font: its face as a quoted name, then
// the generic family its pitch and family byte asks for (sans-serif when it
// asks for none), for readers that lack the face.
std::string FontFamilyValue(const LogFont& font);

}  // namespace DuzezEvivaDiroduv::platform::svg
