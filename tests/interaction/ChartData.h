// Host data arrays for the interaction and overlay tests (rows as in
// testdata::Table), Single arrays, and a colour read from a picture box's
// kept image.
#pragma once

#include <QImage>

#include <initializer_list>
#include <vector>

#include "DuzezEvivaDiroduv/runtime/Variant.h"
#include "support/DataTable.h"

namespace DuzezEvivaDiroduv::testdata {

inline SingleArray Singles(std::initializer_list<float> values) {
    SingleArray a = SingleArray::Dim1(1, static_cast<int32_t>(values.size()));
    int32_t i = 1;
    for (float v : values) a.at(i++) = v;
    return a;
}

// A pixel packed red + 256 green + 65536 blue.
inline int32_t PixelColour(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return qRed(p) + 256 * qGreen(p) + 65536 * qBlue(p);
}

}  // namespace DuzezEvivaDiroduv::testdata
