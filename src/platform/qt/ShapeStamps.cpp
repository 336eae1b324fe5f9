/*
 * Paints shapes straight into pixel memory, row by row through FillRow, which does the clipping.
 * Fill and Stroke first decide whether they can take a shape and return false before touching a
 * pixel, so the caller can draw it whole by other means. Axis-parallel rectangles are computed
 * directly; other shapes go to StampFor, which finds or makes a list of spans, and then to Lay,
 * which shifts the spans to the first vertex. The stamps hold no colour, so one serves every
 * colour.
 */
#include "ShapeStamps.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygon>
#include <algorithm>

namespace DuzezEvivaDiroduv::qt {

namespace {
using platform::DevicePoint;

// Stamps are made for shapes up to this size in pixels, placed this near the
// surface, and for strokes of pens up to this wide and of so many points.
constexpr int32_t kLargestStamp = 512;
constexpr int32_t kWidestStroke = 64;
constexpr int32_t kMostStrokePoints = 8;
// Also keeps the arithmetic below in range: differences between accepted coordinates stay within 1
// << 21.
constexpr int32_t kNearSurface = 1 << 20;
constexpr size_t kStampsKept = 32;

// Paints columns x0 up to but not including x1; a range that is empty after clipping paints
// nothing.
inline void FillRow(const PixelTarget& t, int32_t y, int32_t x0, int32_t x1, uint32_t colour) {
    if (y < 0 || y >= t.height) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, t.width);
    uint32_t* row = t.base + ptrdiff_t{y} * t.rowWords;
    for (int32_t x = x0; x < x1; ++x) row[x] = colour;
}

}  // namespace

bool NearSurface(const DevicePoint* points, int32_t count) {
    const auto [left, top, right, bottom] = platform::BoundsOf(points, static_cast<size_t>(count));
    return left >= -kNearSurface && top >= -kNearSurface && right <= kNearSurface && bottom <= kNearSurface;
}

// A negative outline or fill means none, which is why both are 64 bits wide: any 32-bit colour
// stays non-negative. For corners (2,3) and (5,7) the outline covers columns 2 to 5 and rows 3 to
// 7, and the fill columns 2 to 4 and rows 3 to 6. The fill comes second, so it covers the
// outline's top and left sides and leaves the right and bottom ones.
void PaintRectangle(const PixelTarget& t, const DevicePoint* corners, int64_t outline, int64_t fill) {
    const platform::DeviceBounds box = platform::BoundsOf(corners, 4);
    const bool onePoint = box.left == box.right && box.top == box.bottom;
    // Edges beyond the surface are moved to just outside it: what shows is
    // the same, and no edge plus one overflows.
    const int32_t left = std::clamp(box.left, -1, t.width), right = std::clamp(box.right, -1, t.width);
    const int32_t top = std::clamp(box.top, -1, t.height), bottom = std::clamp(box.bottom, -1, t.height);
    if (outline >= 0 && outline == fill && !onePoint) {
        // Border and inside in one colour: every pixel of the box.
        for (int32_t y = std::max(top, 0); y <= std::min(bottom, t.height - 1); ++y)
            FillRow(t, y, left, right + 1, static_cast<uint32_t>(fill));
        return;
    }
    if (outline >= 0 && !onePoint) {
        // Each side leaves its end pixel out, and the next side starts there.
        const auto c = static_cast<uint32_t>(outline);
        FillRow(t, top, left, right + 1, c);
        FillRow(t, bottom, left, right + 1, c);
        // The top and bottom rows are already painted with their corners, so the sides run
        // strictly between them.
        for (int32_t y = std::max(top + 1, 0); y < std::min(bottom, t.height); ++y) {
            FillRow(t, y, left, left + 1, c);
            FillRow(t, y, right, right + 1, c);
        }
    }
    if (fill >= 0)
        for (int32_t y = std::max(top, 0); y < std::min(bottom, t.height); ++y)
            FillRow(t, y, left, right, static_cast<uint32_t>(fill));
}

bool ShapeStamps::Fill(const PixelTarget& t, const DevicePoint* points, int32_t count, uint32_t colour) {
    if (!NearSurface(points, count)) return false;
    const auto [left, top, right, bottom] = platform::BoundsOf(points, static_cast<size_t>(count));
    // Tested before the size limit, because a rectangle needs no stamp and may be of any width or
    // height.
    if (IsAxisParallelRectangle(points, count)) {
        PaintRectangle(t, points, -1, colour);
        return true;
    }
    if (right - left > kLargestStamp || bottom - top > kLargestStamp) return false;
    // The stamp is a reference into the cache, used at once because a later StampFor may evict it.
    Lay(t, StampFor(Drawn::Filled, 0, points, count), points[0], colour);
    return true;
}

bool ShapeStamps::Stroke(const PixelTarget& t, const DevicePoint* points, int32_t count, bool closed, int32_t width,
                         uint32_t colour) {
    if (count < 2 || count > kMostStrokePoints || width < 1 || width > kWidestStroke) return false;
    if (!NearSurface(points, count)) return false;
    const auto [left, top, right, bottom] = platform::BoundsOf(points, static_cast<size_t>(count));
    if (right - left > kLargestStamp || bottom - top > kLargestStamp) return false;
    Lay(t, StampFor(closed ? Drawn::StrokedClosed : Drawn::Stroked, width, points, count), points[0], colour);
    return true;
}

void ShapeStamps::Lay(const PixelTarget& t, const Stamp& stamp, DevicePoint at, uint32_t colour) const {
    for (const Span& s : stamp.spans) FillRow(t, at.y + s.dy, at.x + s.dx0, at.x + s.dx1, colour);
}

// The key is the kind, the pen width and the vertices relative to the first: (10,10), (14,10),
// (12,13) becomes (0,0), (4,0), (2,3) and matches that triangle anywhere. The same triangle listed
// from another vertex gets a stamp of its own.
const ShapeStamps::Stamp& ShapeStamps::StampFor(Drawn drawn, int32_t width, const DevicePoint* points,
                                                int32_t count) {
    shape_.clear();
    for (int32_t i = 0; i < count; ++i) shape_.push_back({points[i].x - points[0].x, points[i].y - points[0].y});
    for (auto it = stamps_.begin(); it != stamps_.end(); ++it)
        if (it->drawn == drawn && it->width == width && it->shape == shape_) {
            // Relinks the found entry at the front without copying it, which keeps the least
            // recently used one last.
            stamps_.splice(stamps_.begin(), stamps_, it);
            return stamps_.front();
        }

    // Drawn by QPainter as the device draws the shape, into an image of the
    // shape's box (with room for the pen), and read back as spans.
    const platform::DeviceBounds box = platform::BoundsOf(shape_.data(), shape_.size());
    // Round ends reach half the pen's width beyond the vertices: a width of 5 needs 2.5 pixels and
    // gets 5 / 2 + 2 = 4.
    const int32_t margin = drawn == Drawn::Filled ? 0 : width / 2 + 2;
    const int32_t left = box.left - margin, top = box.top - margin;
    // The extra 2 makes room for both edges of the box and keeps a flat shape from giving an image
    // of size 0.
    QImage mask(box.right + margin - left + 2, box.bottom + margin - top + 2, QImage::Format_ARGB32_Premultiplied);
    // A new QImage is uninitialised, and the scan below takes any non-zero pixel as covered.
    mask.fill(0);
    {
        QPainter p(&mask);
        // With antialiasing, partly covered edge pixels would be non-zero too and the stamp would
        // grow.
        p.setRenderHint(QPainter::Antialiasing, false);
        if (drawn == Drawn::Filled) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            QPolygon polygon;
            for (const DevicePoint& d : shape_) polygon.append(QPoint(d.x - left, d.y - top));
            p.drawPolygon(polygon, Qt::OddEvenFill);
        } else {
            // The pen the device strokes wide lines with: round ends and joins.
            QPen pen(Qt::white, width);
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            QPainterPath path;
            path.moveTo(shape_[0].x - left, shape_[0].y - top);
            for (size_t i = 1; i < shape_.size(); ++i) path.lineTo(shape_[i].x - left, shape_[i].y - top);
            // Closing joins the last side to the first with a round join.
            if (drawn == Drawn::StrokedClosed) path.closeSubpath();
            p.drawPath(path);
        }
    }
    Stamp stamp{drawn, width, shape_, {}};
    for (int32_t y = 0; y < mask.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(mask.constScanLine(y));
        for (int32_t x = 0; x < mask.width();) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int32_t start = x;
            while (x < mask.width() && row[x] != 0) ++x;
            // Adding top and left turns image positions back into offsets from the first vertex:
            // with left at -4, columns 4 to 6 become the span 0 to 3, its end excluded.
            stamp.spans.push_back({y + top, start + left, x + left});
        }
    }
    stamps_.push_front(std::move(stamp));
    // The oldest stamp goes, never the one just added at the front, so the returned reference
    // stays valid.
    if (stamps_.size() > kStampsKept) stamps_.pop_back();
    return stamps_.front();
}

}  // namespace DuzezEvivaDiroduv::qt
