#include "QtPainterDeviceContext.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <span>

#include "ColumnSpans.h"
#include "CosmeticLine.h"
#include "QtLogFont.h"

namespace DuzezEvivaDiroduv::qt {

using platform::DevicePoint;
using platform::GdiKind;
using platform::GdiObject;

namespace {
constexpr int32_t kMmIsotropic = 7;
constexpr int32_t kPenNull = 5;
constexpr int32_t kWidestPen = 1 << 16;
constexpr uint32_t kTaUpdateCp = 1;
constexpr uint32_t kTaHorizontalMask = 6;
constexpr uint32_t kTaRight = 2;
constexpr uint32_t kTaCenter = 6;
constexpr uint32_t kTaVerticalMask = 24;
constexpr uint32_t kTaBottom = 8;
constexpr int32_t kRasterNop = 11;

QColor FromPacked(int32_t colour) {
    auto c = static_cast<uint32_t>(colour);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The binary raster operations of SetROP2, by number (1 black ... 16 white).
QPainter::CompositionMode CompositionFor(int32_t rop2) {
    using M = QPainter::CompositionMode;
    switch (rop2) {
    case 1: return M::RasterOp_ClearDestination;
    case 2: return M::RasterOp_NotSourceAndNotDestination;
    case 3: return M::RasterOp_NotSourceAndDestination;
    case 4: return M::RasterOp_NotSource;
    case 5: return M::RasterOp_SourceAndNotDestination;
    case 6: return M::RasterOp_NotDestination;
    case 7: return M::RasterOp_SourceXorDestination;
    case 8: return M::RasterOp_NotSourceOrNotDestination;
    case 9: return M::RasterOp_SourceAndDestination;
    case 10: return M::RasterOp_NotSourceXorDestination;
    case 12: return M::RasterOp_NotSourceOrDestination;
    case 14: return M::RasterOp_SourceOrNotDestination;
    case 15: return M::RasterOp_SourceOrDestination;
    case 16: return M::RasterOp_SetDestination;
    default: return M::CompositionMode_SourceOver;
    }
}

int32_t ToInt32(double v) {
    if (!(v == v)) return 0;
    return static_cast<int32_t>(std::clamp(std::nearbyint(v), double{INT32_MIN}, double{INT32_MAX}));
}

// The control speaks UTF-8; a byte string that is not UTF-8 is taken as the
// single-byte code page it came from.
QString DecodeText(const std::string& text) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString decoded = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (!utf8.hasError()) return decoded;
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The images whose pixels are 32-bit 0xAARRGGBB words that a solid pen's
// colour can be stored into as QPainter stores it. A scaled image paints
// each logical pixel as a block; QPainter keeps that.
bool TakesDirectWrites(const QImage& image) {
    const QImage::Format format = image.format();
    return (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied ||
            format == QImage::Format_ARGB32) &&
           image.devicePixelRatio() == 1.0 && image.width() > 0 && image.height() > 0;
}

// An opaque pixel word of a packed colour.
uint32_t PixelWord(int32_t colour) {
    auto c = static_cast<uint32_t>(colour);
    return 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
}

// The two raster operations written directly, as one formula so that one
// loop serves both: copy is (p & 0) ^ colour, and not-XOR, ~(colour ^ p),
// is (p & ~0) ^ ~colour.
struct PixelOp {
    uint32_t keep;
    uint32_t flip;
    void operator()(uint32_t& p) const { p = (p & keep) ^ flip; }
};

PixelOp PixelOpFor(int32_t rop2, uint32_t colour) {
    return rop2 == platform::Rop::CopyPen ? PixelOp{0, colour} : PixelOp{~0u, ~colour};
}

// Applies `op` to each pixel word of a walk that stays on the surface,
// stepping from word to word: the common case of a chart's short segments.
inline void WriteInside(const LineWalk& w, uint32_t* base, ptrdiff_t rowWords, PixelOp op) {
    const ptrdiff_t majorStep = w.xMajor ? w.majorDir : w.majorDir * rowWords;
    const ptrdiff_t minorStep = w.xMajor ? w.minorDir * rowWords : w.minorDir;
    ptrdiff_t at = w.xMajor ? w.minor * rowWords + w.major : ptrdiff_t{w.major} * rowWords + w.minor;
    int64_t error = w.error;
    for (int64_t k = 0; k < w.count; ++k) {
        op(base[at]);
        error += w.errorStep;
        // Without a branch: random slopes would mispredict it on every other pixel.
        const int64_t carry = -static_cast<int64_t>(error >= w.errorLimit);
        error -= w.errorLimit & carry;
        at += majorStep + (minorStep & carry);
    }
}

bool OnSurface(DevicePoint p, int32_t width, int32_t height) {
    return p.x >= 0 && p.x < width && p.y >= 0 && p.y < height;
}

int32_t Millimetres(int32_t pixels, int32_t logPixels) {
    return logPixels > 0 ? static_cast<int32_t>(std::lround(pixels * 25.4 / logPixels)) : 0;
}

// The device width of a one-unit pen: one pixel (0) until the scale makes
// it nearer two than one.
int32_t ThinPenWidth(double penScale) {
    return penScale < 1.5 ? 0 : static_cast<int32_t>(std::lround(std::min<double>(penScale, kWidestPen)));
}
}  // namespace

QtPainterDeviceContext::QtPainterDeviceContext(QPaintDevice* target, int32_t logPixelsX, int32_t logPixelsY,
                                               double penScale)
    : target_(target),
      image_(target && target->devType() == QInternal::Image ? static_cast<QImage*>(target) : nullptr),
      logPixelsX_(logPixelsX),
      logPixelsY_(logPixelsY),
      penScale_(penScale > 0 ? penScale : 1.0),
      thinPenWidth_(ThinPenWidth(penScale_)) {}

void QtPainterDeviceContext::SetResolution(int32_t logPixelsX, int32_t logPixelsY, double penScale) {
    logPixelsX_ = logPixelsX;
    logPixelsY_ = logPixelsY;
    penScale_ = penScale > 0 ? penScale : 1.0;
    thinPenWidth_ = ThinPenWidth(penScale_);
    qpenFor_ = platform::LogPen{-1, -1, -1, -1};
    font_.reset();
}

QtPainterDeviceContext::~QtPainterDeviceContext() { Finish(); }

void QtPainterDeviceContext::Finish() {
    if (painter_ && painter_->isActive()) painter_->end();
    painter_.reset();
    painterBits_ = nullptr;
}

void QtPainterDeviceContext::SetSmoothing(bool on) {
    smooth_ = on;
    if (painter_ && painter_->isActive()) painter_->setRenderHint(QPainter::Antialiasing, on);
}

QPainter* QtPainterDeviceContext::Painter() {
    if (painter_ && painter_->isActive()) {
        if (smooth_) painter_->setRenderHint(QPainter::Antialiasing, rop2_ == platform::Rop::CopyPen);
        return painter_.get();
    }
    if (!target_ || target_->width() <= 0 || target_->height() <= 0) return nullptr;
    auto p = std::make_unique<QPainter>();
    if (!p->begin(target_)) return nullptr;
    p->setRenderHint(QPainter::Antialiasing, smooth_ && rop2_ == platform::Rop::CopyPen);
    p->setRenderHint(QPainter::TextAntialiasing, true);
    painter_ = std::move(p);
    // Beginning took the image's pixels for writing; direct writes must go to the same ones.
    painterBits_ = image_ ? image_->constBits() : nullptr;
    return painter_.get();
}

inline const QtPainterDeviceContext::Surface* QtPainterDeviceContext::DirectSurface() {
    // Smooth drawing is QPainter's: the exact pixel writers stay out of it.
    if (!image_ || (smooth_ && rop2_ == platform::Rop::CopyPen)) return nullptr;
    // Any change to the image (reassigned, written through another accessor,
    // shared by a copy) changes its key or its sharing; then look again.
    if (image_->cacheKey() == surfaceKey_ && image_->isDetached()) return surface_.bits ? &surface_ : nullptr;
    return AcquireSurface();
}

const QtPainterDeviceContext::Surface* QtPainterDeviceContext::AcquireSurface() {
    surface_ = Surface{};
    if (!TakesDirectWrites(*image_)) {
        surfaceKey_ = image_->cacheKey();
        return nullptr;
    }
    // Writable pixels detach an image shared with a copy; an open painter
    // would then go on drawing into the copy's pixels, so it is ended and
    // the next painter begins on these.
    uchar* bits = image_->bits();
    if (painter_ && bits != painterBits_) Finish();
    surface_ = Surface{bits, image_->bytesPerLine(), image_->width(), image_->height(),
                       image_->format() != QImage::Format_ARGB32};
    surfaceKey_ = image_->cacheKey();
    return &surface_;
}

bool QtPainterDeviceContext::Raster() const {
    return painter_ && painter_->paintEngine() && painter_->paintEngine()->type() == QPaintEngine::Raster;
}

double QtPainterDeviceContext::ScaleX() const {
    if (mapMode_ != platform::kMmAnisotropic && mapMode_ != kMmIsotropic) return 1.0;
    return static_cast<double>(viewportExt_.x) / windowExt_.x;
}

double QtPainterDeviceContext::ScaleY() const {
    if (mapMode_ != platform::kMmAnisotropic && mapMode_ != kMmIsotropic) return 1.0;
    return static_cast<double>(viewportExt_.y) / windowExt_.y;
}

inline DevicePoint QtPainterDeviceContext::ToDevice(DevicePoint logical) const {
    if (mapMode_ != platform::kMmAnisotropic && mapMode_ != kMmIsotropic) return logical;  // one unit, one pixel
    return {ToInt32(logical.x * ScaleX()), ToInt32(logical.y * ScaleY())};
}

bool QtPainterDeviceContext::ApplyRasterOp(QPainter& p) const {
    if (rop2_ == kRasterNop) return false;
    bool supported = p.paintEngine() && p.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    p.setCompositionMode(supported ? CompositionFor(rop2_) : QPainter::CompositionMode_SourceOver);
    return true;
}

inline int32_t QtPainterDeviceContext::DevicePenWidth() const {
    int32_t logical = SelectedPen().widthX;
    if (logical <= 1) return thinPenWidth_;
    double device = std::min<double>(std::abs(logical * ScaleX() * penScale_), kWidestPen);
    return device <= 1.5 ? 0 : static_cast<int32_t>(std::lround(device));
}

const QPen& QtPainterDeviceContext::PenFor(const platform::LogPen& pen, int32_t width) {
    if (pen == qpenFor_ && width == qpenWidth_) return qpen_;
    // Wide pens are geometric in GDI: round ends and joins. Vector targets
    // take one-pixel pens as hairlines.
    qpen_ = QPen(FromPacked(pen.colour), width);
    qpen_.setCapStyle(width == 0 ? Qt::FlatCap : Qt::RoundCap);
    qpen_.setJoinStyle(Qt::RoundJoin);
    if (width == 0 && pen.style >= 1 && pen.style <= 4)
        qpen_.setStyle(static_cast<Qt::PenStyle>(pen.style + 1));  // Dash, Dot, DashDot, DashDotDot
    if (width > 0 && pen.widthX <= 1) {
        // A one-pixel pen made larger: the square pixels it would set, so
        // square ends and corners, and its dashes scaled with it.
        qpen_.setCapStyle(Qt::SquareCap);
        qpen_.setJoinStyle(Qt::MiterJoin);
        if (detail::Dashed(pen.style)) {
            QList<qreal> runs;
            for (int run : DashRuns(pen.style)) runs << run * penScale_ / width;
            qpen_.setCapStyle(Qt::FlatCap);
            qpen_.setDashPattern(runs);
        }
    }
    qpenFor_ = pen;
    qpenWidth_ = width;
    return qpen_;
}

inline bool QtPainterDeviceContext::Stroke(std::span<const DevicePoint> pts, bool closed) {
    const int32_t width = DevicePenWidth();
    if (width == 0 && (rop2_ == platform::Rop::CopyPen || rop2_ == platform::Rop::NotXorPen)) {
        const Surface* s = DirectSurface();
        if (s && (rop2_ == platform::Rop::CopyPen || s->wordRasterOps)) {
            StrokeDirect(*s, pts, closed);
            return true;
        }
    }
    // A wide pen's round-ended stroke (the crosses and hollow squares of
    // markers) copied from a stamp of QPainter's own stroke.
    const platform::LogPen& pen = SelectedPen();
    if (width > 0 && pen.widthX > 1 && pen.style != kPenNull && rop2_ == platform::Rop::CopyPen) {
        const Surface* s = DirectSurface();
        if (s && stamps_.Stroke(TargetOf(*s), pts.data(), static_cast<int32_t>(pts.size()), closed, width,
                                PixelWord(pen.colour)))
            return true;
    }
    if (!Painter()) return false;
    StrokePath(pts, closed);
    return true;
}

inline void QtPainterDeviceContext::StrokeDirect(const Surface& s, std::span<const DevicePoint> pts, bool closed) {
    const platform::LogPen& pen = SelectedPen();
    if (pts.size() < 2 || pen.style == kPenNull) return;
    const uint32_t colour = PixelWord(pen.colour);
    const PixelTarget t = TargetOf(s);
    uint32_t* const base = t.base;
    const ptrdiff_t rowWords = t.rowWords;
    const PixelOp op = PixelOpFor(rop2_, colour);
    const size_t segments = closed ? pts.size() : pts.size() - 1;
    for (size_t i = 0; i < segments; ++i) {
        const DevicePoint& to = i + 1 < pts.size() ? pts[i + 1] : pts[0];
        const LineWalk walk = PlanLineWalk(pts[i], to, s.width, s.height, pen.style);
        if (walk.inside && walk.dashes.empty()) WriteInside(walk, base, rowWords, op);
        else ForEachPixel(walk, [&](int32_t x, int32_t y) { op(base[y * rowWords + x]); });
    }
}

inline const QtPainterDeviceContext::Surface* QtPainterDeviceContext::ThinSolidSurface() {
    const platform::LogPen& pen = SelectedPen();
    if (!OnePixel(pen) || pen.style == kPenNull || detail::Dashed(pen.style)) return nullptr;
    if (rop2_ != platform::Rop::CopyPen && rop2_ != platform::Rop::NotXorPen) return nullptr;
    const Surface* s = DirectSurface();
    return s && (rop2_ == platform::Rop::CopyPen || s->wordRasterOps) ? s : nullptr;
}

void QtPainterDeviceContext::StrokePath(std::span<const DevicePoint> pts, bool closed) {
    QPainter* p = Painter();
    const platform::LogPen& pen = SelectedPen();
    if (!p || pts.size() < 2 || pen.style == kPenNull || !ApplyRasterOp(*p)) return;
    const int32_t width = DevicePenWidth();

    const bool smooth = smooth_ && rop2_ == platform::Rop::CopyPen;
    if (width == 0 && Raster() && !smooth) {
        pixels_.clear();
        const size_t segments = closed ? pts.size() : pts.size() - 1;
        for (size_t i = 0; i < segments; ++i)
            AppendLinePixels(pts[i], pts[(i + 1) % pts.size()], target_->width(), target_->height(), pen.style,
                             pixels_);
        if (pixels_.empty()) return;
        p->setPen(PenFor(platform::LogPen{0, pen.widthX, pen.widthY, pen.colour}, 0));  // solid: the walk made the dashes
        p->setBrush(Qt::NoBrush);
        qpoints_.clear();
        for (const DevicePoint& d : pixels_) qpoints_.emplace_back(d.x, d.y);
        p->drawPoints(qpoints_.data(), static_cast<int>(qpoints_.size()));
        return;
    }

    p->setPen(PenFor(pen, width));
    p->setBrush(Qt::NoBrush);
    if (width > 0 && pen.widthX <= 1) return StrokeThinScaled(*p, pts, closed, width);
    QPainterPath path;
    path.moveTo(pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) path.lineTo(pts[i].x, pts[i].y);
    if (closed) path.closeSubpath();
    p->drawPath(path);
}

void QtPainterDeviceContext::StrokeThinScaled(QPainter& p, std::span<const DevicePoint> pts, bool closed,
                                              int32_t width) {
    // The band of `width` device pixels that starts at each point, as the
    // one-pixel pen sets the pixel that starts there.
    if (closed) {
        const double half = width / 2.0;
        QPolygonF outline;
        outline.reserve(static_cast<qsizetype>(pts.size()));
        for (const DevicePoint& d : pts) outline << QPointF(d.x + half, d.y + half);
        p.drawPolygon(outline);
        return;
    }
    for (size_t i = 0; i + 1 < pts.size(); ++i)
        if (const auto line = ThinScaledLine(pts[i], pts[i + 1], width)) p.drawLine(*line);
}

std::optional<QLineF> QtPainterDeviceContext::ThinScaledLine(DevicePoint a, DevicePoint b, int32_t width) {
    const double half = width / 2.0;
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    const double steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0) return std::nullopt;  // the end left out is all there is
    // The end's own band left out, as the one-pixel pen leaves out its end pixel.
    const double kept = std::max(0.0, steps - width) / steps;
    return QLineF(a.x + half, a.y + half, a.x + half + dx * kept, a.y + half + dy * kept);
}

void QtPainterDeviceContext::CopyThinScaledLines(const platform::LogPen& pen,
                                                 std::span<const platform::DeviceSegment> segments) {
    OwnPenScope own(*this, pen);
    current_ = segments.back().to;
    QPainter* p = Painter();
    if (!p || !ApplyRasterOp(*p)) return;
    p->setPen(PenFor(pen, thinPenWidth_));
    p->setBrush(Qt::NoBrush);
    qlines_.clear();
    for (const platform::DeviceSegment& seg : segments)
        if (const auto line = ThinScaledLine(seg.from, seg.to, thinPenWidth_)) qlines_.push_back(*line);
    p->drawLines(qlines_.data(), static_cast<int>(qlines_.size()));
}

int32_t QtPainterDeviceContext::GetDeviceCaps(int32_t index) {
    namespace Caps = platform::Caps;
    const int32_t w = target_ ? target_->width() : 0;
    const int32_t h = target_ ? target_->height() : 0;
    switch (index) {
    case Caps::LOGPIXELSX: return logPixelsX_;
    case Caps::LOGPIXELSY: return logPixelsY_;
    case Caps::HORZRES: return w;
    case Caps::VERTRES: return h;
    case Caps::HORZSIZE: return Millimetres(w, logPixelsX_);
    case Caps::VERTSIZE: return Millimetres(h, logPixelsY_);
    case 2: return target_ && target_->devType() == QInternal::Printer ? 2 : 1;  // TECHNOLOGY: printer or display
    case 12: return target_ ? target_->depth() : 0;                             // BITSPIXEL
    case 14: return 1;                                                           // PLANES
    default: return 0;
    }
}

bool QtPainterDeviceContext::DrawLineTo(DevicePoint to) {
    const DevicePoint from = current_;
    current_ = to;
    // A chart is mostly lines of a few pixels that lie on the surface, drawn
    // with a one-pixel pen: those go straight into the pixels, past the
    // general stroke and its clipping.
    if (mapMode_ != platform::kMmAnisotropic && mapMode_ != kMmIsotropic) {
        // A one-pixel line leaves its end pixel out, so one that ends where it
        // starts draws nothing on an image, however it would be drawn: dense
        // data gives a great many of those, and they need not look at the pixels.
        if (from == to && image_ && SelectedPen().widthX <= 1) return !image_->isNull();
        const Surface* s = ThinSolidSurface();
        if (s && OnSurface(from, s->width, s->height) && OnSurface(current_, s->width, s->height)) {
            const LineWalk walk = PlanWalkOnSurface(from, current_, s->width, s->height);
            const PixelTarget t = TargetOf(*s);
            WriteInside(walk, t.base, t.rowWords, PixelOpFor(rop2_, PixelWord(SelectedPen().colour)));
            return true;
        }
    }
    return StrokeLine(from, current_);
}

bool QtPainterDeviceContext::StrokeLine(DevicePoint from, DevicePoint to) {
    const DevicePoint ends[] = {ToDevice(from), ToDevice(to)};
    return Stroke(ends, false);
}

bool QtPainterDeviceContext::LineTo(int32_t x, int32_t y) { return DrawLineTo({x, y}); }

void QtPainterDeviceContext::LineWithOwnPen(const platform::LogPen& pen, DevicePoint from, DevicePoint to) {
    // The same steps as the pen calls one by one.
    OwnPenScope own(*this, pen);
    current_ = from;
    DrawLineTo(to);
}

void QtPainterDeviceContext::LinesWithOwnPen(const platform::LogPen& pen, const platform::DeviceSegment* first,
                                             size_t count) {
    const std::span<const platform::DeviceSegment> segments(first, count);
    if (segments.empty()) return;
    const Surface* s = LineBatchSurface(pen);
    if (!s) {
        const bool oneToOne = mapMode_ != platform::kMmAnisotropic && mapMode_ != kMmIsotropic;
        // Copied lines may go in one call: where they overlap, the last one drawn is what shows.
        if (oneToOne && image_ && pen.widthX <= 1 && thinPenWidth_ > 0 && pen.style != kPenNull &&
            rop2_ == platform::Rop::CopyPen)
            return CopyThinScaledLines(pen, segments);
        for (const platform::DeviceSegment& seg : segments) LineWithOwnPen(pen, seg.from, seg.to);
        return;
    }
    // One selection for the lot leaves the object table as one per line
    // would: each line's pen takes the same slot and frees it again.
    OwnPenScope own(*this, pen);
    {
        const PixelTarget t = TargetOf(*s);
        ColumnSpanWriter writer(t.base, t.rowWords, t.width, t.height, PixelWord(pen.colour));
        writer.Lines(segments.data(), segments.size());
    }
    current_ = segments.back().to;
}

const QtPainterDeviceContext::Surface* QtPainterDeviceContext::LineBatchSurface(const platform::LogPen& pen) {
    const bool oneToOne = mapMode_ != platform::kMmAnisotropic && mapMode_ != kMmIsotropic;
    const bool thinSolid = OnePixel(pen) && pen.style != kPenNull && !detail::Dashed(pen.style);
    return oneToOne && thinSolid && rop2_ == platform::Rop::CopyPen ? DirectSurface() : nullptr;
}

bool QtPainterDeviceContext::DrawsInAnyOrder(const platform::LogPen& pen, const platform::LogPen* outline,
                                             int32_t fillColour) {
    // Both batches then copy into the pixels, and copying one colour leaves
    // the union of what each call covers, whatever their order.
    if (!LineBatchSurface(pen) || !PolygonSurface(outline)) return false;
    const uint32_t colour = PixelWord(pen.colour);
    const bool outlineAlike = !outline || outline->style == kPenNull || PixelWord(outline->colour) == colour;
    return outlineAlike && (fillColour < 0 || PixelWord(fillColour) == colour);
}

const QtPainterDeviceContext::Surface* QtPainterDeviceContext::PolygonSurface(const platform::LogPen* outline) {
    const bool oneToOne = mapMode_ != platform::kMmAnisotropic && mapMode_ != kMmIsotropic;
    const bool thinOutline = !outline || (OnePixel(*outline) && !detail::Dashed(outline->style));
    return oneToOne && thinOutline && rop2_ == platform::Rop::CopyPen ? DirectSurface() : nullptr;
}

void QtPainterDeviceContext::PolygonWithOwnObjects(const platform::LogPen* outline, int32_t fillColour,
                                                   const DevicePoint* points, int32_t count) {
    const Surface* s = points && count > 0 ? PolygonSurface(outline) : nullptr;
    if (!s) return DeviceContext::PolygonWithOwnObjects(outline, fillColour, points, count);
    PaintPolygon(*s, outline, fillColour, points, count);
}

void QtPainterDeviceContext::PolygonsWithOwnObjects(const platform::LogPen* outline, int32_t fillColour,
                                                    const DevicePoint* first, size_t count, int32_t corners) {
    const std::span<const DevicePoint> points(first, count);
    const Surface* s = corners > 0 ? PolygonSurface(outline) : nullptr;
    if (!s) return DeviceContext::PolygonsWithOwnObjects(outline, fillColour, first, count, corners);
    const auto n = static_cast<size_t>(corners);
    if (n == 4 && outline && outline->style != kPenNull && fillColour >= 0 &&
        PixelWord(outline->colour) == PixelWord(fillColour)) {
        // Squares of dense markers: their pixels straight from two corners.
        const PixelTarget target = TargetOf(*s);
        PaintSolidRectangles(target, first, count, PixelWord(fillColour),
                             [&](const DevicePoint* p) { PaintPolygon(*s, outline, fillColour, p, corners); });
        return;
    }
    const DevicePoint* previous = nullptr;
    for (size_t at = 0; at + n <= points.size(); at += n) {
        const DevicePoint* polygon = points.data() + at;
        // Copied in the same colours over itself, a polygon changes no pixel:
        // dense markers repeat the one before in the same pixels.
        if (previous && std::equal(polygon, polygon + n, previous)) continue;
        PaintPolygon(*s, outline, fillColour, polygon, corners);
        previous = polygon;
    }
}

void QtPainterDeviceContext::PaintPolygon(const Surface& s, const platform::LogPen* outline, int32_t fillColour,
                                          const DevicePoint* points, int32_t count) {
    const PixelTarget target = TargetOf(s);
    // The objects of the single calls leave the table as they found it:
    // each is deleted in the call that made it.
    if (IsAxisParallelRectangle(points, count) && NearSurface(points, count)) {
        const bool drawnOutline = outline && outline->style != kPenNull;
        PaintRectangle(target, points, drawnOutline ? int64_t{PixelWord(outline->colour)} : -1,
                       fillColour >= 0 ? int64_t{PixelWord(fillColour)} : -1);
        return;
    }
    if (outline) {
        OwnPenScope own(*this, *outline);
        Polygon(points, count);
    }
    if (fillColour < 0 || count < 3) return;  // a region of fewer corners paints nothing
    if (stamps_.Fill(target, points, count, PixelWord(fillColour))) return;
    const platform::GdiHandle region = CreatePolygonRgn(points, count, platform::kAlternate);
    const platform::GdiHandle brush = CreateSolidBrush(fillColour);
    FillRgn(region, brush);
    DeleteObject(brush);
    DeleteObject(region);
}

bool QtPainterDeviceContext::Polygon(const DevicePoint* points, int32_t count) {
    if (!points || count < 2) return false;
    polygon_.clear();
    for (int32_t i = 0; i < count; ++i) polygon_.push_back(ToDevice(points[i]));
    return Stroke(polygon_, true);
}

bool QtPainterDeviceContext::FillRgn(platform::GdiHandle region, platform::GdiHandle brush) {
    const GdiObject* rgn = Object(region);
    const GdiObject* br = Object(brush);
    if (!rgn || rgn->kind != GdiKind::Region || !br || br->kind != GdiKind::Brush) return false;
    QPainter* p = Painter();
    if (!p) return false;
    if (rgn->regionPoints.size() < 3 || !ApplyRasterOp(*p)) return true;  // an empty region paints nothing
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(rgn->regionPoints.size()));
    for (const DevicePoint& pt : rgn->regionPoints) {
        DevicePoint d = ToDevice(pt);
        polygon.append(QPoint(d.x, d.y));
    }
    p->setPen(Qt::NoPen);
    p->setBrush(FromPacked(br->brushColour));
    p->drawPolygon(polygon, rgn->regionMode == platform::kAlternate ? Qt::OddEvenFill : Qt::WindingFill);
    return true;
}

const QFont& QtPainterDeviceContext::CurrentFont() {
    double scale = std::abs(ScaleY());
    if (!font_ || fontScale_ != scale) {
        font_ = FontFromLogFont(SelectedFont(), scale);
        fontScale_ = scale;
    }
    return *font_;
}

bool QtPainterDeviceContext::TextOutA(int32_t x, int32_t y, const std::string& text) {
    QPainter* p = Painter();
    if (!p) return false;
    const bool updateCp = (textAlign_ & kTaUpdateCp) != 0;
    const DevicePoint ref = ToDevice(updateCp ? current_ : DevicePoint{x, y});
    const QFont& font = CurrentFont();
    const QString qtext = DecodeText(text);
    const QFontMetricsF metrics(font, target_);
    const double advance = metrics.horizontalAdvance(qtext);

    double left = 0;
    switch (textAlign_ & kTaHorizontalMask) {
    case kTaRight: left = -advance; break;
    case kTaCenter: left = -advance / 2; break;
    default: break;
    }
    double baseline = 0;
    switch (textAlign_ & kTaVerticalMask) {
    case platform::kTaBaseline: break;
    case kTaBottom: baseline = -metrics.descent(); break;
    default: baseline = metrics.ascent(); break;  // top
    }

    const double degrees = SelectedFont().escapement / 10.0;  // counter-clockwise on screen
    p->save();
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);  // text ignores the pen's raster operation
    p->translate(ref.x, ref.y);
    p->rotate(-degrees);
    if (bkMode_ == platform::kOpaque)
        p->fillRect(QRectF(left, baseline - metrics.ascent(), advance, metrics.ascent() + metrics.descent()),
                    Qt::white);
    p->setPen(Qt::black);
    p->setFont(font);
    p->drawText(QPointF(left, baseline), qtext);
    p->restore();

    if (updateCp) {
        const double radians = degrees * M_PI / 180.0;
        const double moveX = (textAlign_ & kTaHorizontalMask) == kTaRight ? -advance : advance;
        if ((textAlign_ & kTaHorizontalMask) != kTaCenter) {
            current_.x += ToInt32(moveX * std::cos(radians) / ScaleX());
            current_.y -= ToInt32(moveX * std::sin(radians) / ScaleY());
        }
    }
    return true;
}

}  // namespace DuzezEvivaDiroduv::qt
