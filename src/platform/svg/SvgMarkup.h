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

// The points attribute's value for device points. A stroke of odd width
// runs through pixel centres (v + 0.5) and one of even width along pixel
// edges, so either covers whole pixels as the raster surface's pens do;
// fills (width 0) have their edges between pixels.
void AppendPoints(std::string& out, const DevicePoint* points, size_t count, int32_t strokeWidth);

// A number with at most two decimals, without trailing zeros.
std::string Decimal(double v);

// The font-family value of a logical font: its face as a quoted name, then
// the generic family its pitch and family byte asks for (sans-serif when it
// asks for none), for readers that lack the face.
std::string FontFamilyValue(const LogFont& font);

}  // namespace DuzezEvivaDiroduv::platform::svg
