#include "QtLogFont.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace DuzezEvivaDiroduv::qt {

namespace {
// GDI picks a default size for height 0; this is the cell height of the
// usual screen font.
constexpr double kDefaultCellPixels = 16.0;
constexpr int kLargestPixelSize = 16384;

int ClampPixels(double pixels) {
    return std::clamp(static_cast<int>(std::lround(pixels)), 1, kLargestPixelSize);
}
}  // namespace

QFont FontFromLogFont(const platform::LogFont& lf, double pixelsPerUnit) {
    std::string face = lf.Face();
    QFont font(QString::fromLatin1(face.empty() ? "Arial" : face.c_str()));
    font.setItalic(lf.italic != 0);
    font.setUnderline(lf.underline != 0);
    font.setStrikeOut(lf.strikeOut != 0);
    int weight = lf.weight <= 0 ? 400 : std::min(lf.weight, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));

    // Negative: the em height (what Qt calls the pixel size). Positive: the
    // whole cell, ascent plus descent, so the em is scaled down to fit it.
    double scale = std::abs(pixelsPerUnit);
    if (lf.height < 0) {
        font.setPixelSize(ClampPixels(-static_cast<double>(lf.height) * scale));
    } else {
        double cell = lf.height == 0 ? kDefaultCellPixels : lf.height * scale;
        font.setPixelSize(ClampPixels(cell));
        double natural = QFontMetricsF(font).height();
        if (natural > 0) font.setPixelSize(ClampPixels(cell * cell / natural));
    }

    if (lf.width != 0) {
        double average = QFontMetricsF(font).averageCharWidth();
        double wanted = std::abs(static_cast<double>(lf.width)) * scale;
        if (average > 0) font.setStretch(std::clamp(static_cast<int>(std::lround(wanted * 100 / average)), 1, 4000));
    }
    return font;
}

}  // namespace DuzezEvivaDiroduv::qt
