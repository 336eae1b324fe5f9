// One drawing record of the graphics stream or of the overlay list (the two
// share their layouts), read from its run of Variant elements. The overlay
// replay and the stream replay both read through here.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "DuzezEvivaDiroduv/runtime/Array.h"
#include "DuzezEvivaDiroduv/runtime/Variant.h"

namespace DuzezEvivaDiroduv::overlay {

namespace Kind {
constexpr int32_t ClipRect = 1, Line = 10, Marker = 11, Polygon = 12, Rectangle = 13, Text = 14;
}

// The fields of a record in the order they come: coordinates and the text
// angle in f, colours, widths, indices and counts in n, polygon vertices in
// xs and ys.
struct DrawRecord {
    int32_t kind = 0;
    std::array<float, 4> f{};
    std::array<int32_t, 4> n{};
    SingleArray xs, ys;
    std::string text;
};

// Elements of a record of this kind, the kind included; 0 when the kind is
// not that of a drawing record.
int32_t RecordLength(int32_t kind);

// Reads the fields of a record of kind r.kind whose kind element is
// elements(start). A field that is missing or cannot be converted keeps the
// value it had, so a reader that reuses r sees the last good value.
void ReadFields(const VariantArray& elements, int32_t start, DrawRecord& r);

}  // namespace DuzezEvivaDiroduv::overlay
