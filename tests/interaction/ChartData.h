// Host data arrays for the interaction and overlay tests, and a colour read
// from a picture box's kept image.
#pragma once

#include <QImage>

#include <initializer_list>
#include <vector>

#include "DuzezEvivaDiroduv/runtime/Variant.h"

namespace DuzezEvivaDiroduv::testdata {

// Rows as the host passes them to RegisterData: column 0 the row tag, row 0
// the X values, then one row of Y values per series. NaN leaves a cell Empty.
inline VariantArray DataArray(std::initializer_list<std::vector<double>> rows) {
    const int32_t width = static_cast<int32_t>(rows.begin()->size());
    VariantArray a = VariantArray::Dim2(0, static_cast<int32_t>(rows.size()) - 1, 0, width - 1);
    int32_t r = 0;
    for (const std::vector<double>& row : rows) {
        for (int32_t c = 0; c < width; ++c)
            if (row[c] == row[c]) a.at(r, c) = Variant(row[c]);
        ++r;
    }
    return a;
}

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
