// Estimated advance widths of text, for the spacing array and the bounds of
// text records. The metafile device has no font engine; the widths of the
// usual sans-serif face (Arial, Liberation Sans), regular or bold by the
// font's weight, are those readers set the text with: a reader that
// honours the spacing array lays it out as the screen does, and one that
// sets it in its own copy of the face takes the same room.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DuzezEvivaDiroduv/platform/DeviceContext.h"

namespace DuzezEvivaDiroduv::platform::emf {

// The em size of a logical font in logical units: a negative height is the
// character height itself, a positive one the cell height.
double EmSize(const LogFont& font);

// One advance per UTF-16 code unit (the second half of a surrogate pair gets 0).
std::vector<int32_t> TextAdvances(const std::u16string& text, const LogFont& font);
// Their sum: the width of the text in logical units.
int32_t TextWidth(const std::u16string& text, const LogFont& font);

}  // namespace DuzezEvivaDiroduv::platform::emf
