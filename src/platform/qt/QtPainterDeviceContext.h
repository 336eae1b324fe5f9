// A device context that paints with QPainter on a QPaintDevice: the picture
// boxes' kept images and the printer's page. On raster targets it lays down
// pixels the way the GDI it stands in for does (aliased one-pixel pens that
// leave a line's end pixel out, outline-only polygons, even-odd region fills,
// the pen raster operations), so highlights drawn twice in not-XOR mode
// vanish without a trace.
//
// A chart is mostly one-pixel lines, so on 32-bit images those in copy and
// not-XOR mode are written straight into the scanlines; QPainter draws the
// rest (wide pens, text, fills, other raster operations, printers).
//
// On a high-density image (several device pixels to each pixel the host
// sees) pen widths are given in the host's pixels: a pen is `penScale`
// times as wide in device pixels, so lines keep their weight beside the
// texts and shapes the finer resolution draws. A one-unit pen whose width
// comes to two or more device pixels covers the device pixels to the right
// of and below the line, as a one-pixel pen covers its pixel.
#pragma once

#include <QFont>
#include <QLineF>
#include <QPen>
#include <QPoint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "DuzezEvivaDiroduv/platform/DeviceContextBase.h"
#include "ShapeStamps.h"

class QImage;
class QPaintDevice;
class QPainter;

namespace DuzezEvivaDiroduv::qt {

// Final: its LineWithOwnPen relies on no one overriding the pen operations.
class QtPainterDeviceContext final : public platform::DeviceContextBase {
public:
    QtPainterDeviceContext(QPaintDevice* target, int32_t logPixelsX = 96, int32_t logPixelsY = 96,
                           double penScale = 1.0);
    ~QtPainterDeviceContext() override;
    QtPainterDeviceContext(const QtPainterDeviceContext&) = delete;
    QtPainterDeviceContext& operator=(const QtPainterDeviceContext&) = delete;

    // Ends any open QPainter so the image can be read or the page ended; the
    // next drawing operation opens a new one. Lines written straight into an
    // image's pixels are there at once.
    void Finish();
    QPaintDevice* target() const { return target_; }
    // A new resolution and pen scale for the same target (its density changed).
    void SetResolution(int32_t logPixelsX, int32_t logPixelsY, double penScale);

    int32_t GetDeviceCaps(int32_t index) override;
    bool LineTo(int32_t x, int32_t y) override;
    void LineWithOwnPen(const platform::LogPen& pen, platform::DevicePoint from, platform::DevicePoint to) override;
    // One-pixel solid lines copied onto an image go into its pixels column
    // span by column span; anything else line by line.
    void LinesWithOwnPen(const platform::LogPen& pen, const platform::DeviceSegment* first, size_t count) override;
    // Polygons copied onto an image with a one-pixel pen are outlined and
    // filled straight into its pixels (rectangles from their corners, other
    // shapes from stamps); anything else through the single operations.
    void PolygonWithOwnObjects(const platform::LogPen* outline, int32_t fillColour, const platform::DevicePoint* points,
                               int32_t count) override;
    void PolygonsWithOwnObjects(const platform::LogPen* outline, int32_t fillColour,
                                const platform::DevicePoint* first, size_t count, int32_t corners) override;
    // True when all of them are one colour copied straight into the image's pixels.
    bool DrawsInAnyOrder(const platform::LogPen& pen, const platform::LogPen* outline, int32_t fillColour) override;
    bool LinesMayBeJoined(const platform::LogPen& pen) override { return LineBatchSurface(pen) != nullptr; }
    bool RepeatedPolygonsMayBeDropped(const platform::LogPen* outline, int32_t) override {
        return PolygonSurface(outline) != nullptr;
    }
    bool Polygon(const platform::DevicePoint* points, int32_t count) override;
    bool FillRgn(platform::GdiHandle region, platform::GdiHandle brush) override;
    bool TextOutA(int32_t x, int32_t y, const std::string& text) override;

    void SetSmoothing(bool on) override;

protected:
    void OnFontSelected() override { font_.reset(); }

private:
    // A pen made for one call in the object table, selected, and put back
    // on leaving, also when drawing raises.
    class OwnPenScope {
    public:
        OwnPenScope(QtPainterDeviceContext& dc, const platform::LogPen& pen)
            : dc_(dc), displaced_(dc.SelectOwnPen(pen)) {}
        ~OwnPenScope() { dc_.DropOwnPen(displaced_); }
        OwnPenScope(const OwnPenScope&) = delete;
        OwnPenScope& operator=(const OwnPenScope&) = delete;

    private:
        QtPainterDeviceContext& dc_;
        platform::GdiHandle displaced_;
    };

    // The pixels of a QImage target that lines may be written into directly.
    struct Surface {
        uchar* bits = nullptr;
        qsizetype stride = 0;
        int32_t width = 0;
        int32_t height = 0;
        // Raster operations act on the stored words as they are; false where
        // QPainter premultiplies around them, so only copying is direct.
        bool wordRasterOps = false;
    };
    static PixelTarget TargetOf(const Surface& s) {
        return {reinterpret_cast<uint32_t*>(s.bits), s.stride / static_cast<ptrdiff_t>(sizeof(uint32_t)), s.width,
                s.height};
    }

    QPainter* Painter();
    // The pixels that polygons with an outline of that pen may be painted
    // into directly, else nullptr.
    const Surface* PolygonSurface(const platform::LogPen* outline);
    // One polygon on such pixels, its objects already in the table.
    void PaintPolygon(const Surface& s, const platform::LogPen* outline, int32_t fillColour,
                      const platform::DevicePoint* points, int32_t count);
    // The target's pixels when they can take direct writes, else nullptr.
    const Surface* DirectSurface();
    const Surface* AcquireSurface();
    // The pixels a batch of one-pixel solid lines of that pen is copied into, else nullptr.
    const Surface* LineBatchSurface(const platform::LogPen& pen);
    // The pixels for a one-pixel solid line in the current raster operation,
    // when it can be written into them directly; else nullptr.
    const Surface* ThinSolidSurface();
    // LineTo from the current position, for both ways in; written into each,
    // as a call of its own would cost a short line as much as drawing it.
    [[gnu::always_inline]] inline bool DrawLineTo(platform::DevicePoint to);
    // Any line, in logical units; apart from the short lines DrawLineTo takes
    // itself, so that those are not slowed by the rest.
    bool StrokeLine(platform::DevicePoint from, platform::DevicePoint to);
    // False when there is nothing to draw on.
    bool Stroke(std::span<const platform::DevicePoint> devicePoints, bool closed);
    void StrokeDirect(const Surface& s, std::span<const platform::DevicePoint> devicePoints, bool closed);
    const QPen& PenFor(const platform::LogPen& pen, int32_t deviceWidth);
    bool Raster() const;
    double ScaleX() const;
    double ScaleY() const;
    platform::DevicePoint ToDevice(platform::DevicePoint logical) const;
    // Sets the composition for pen and brush drawing; false when the raster
    // operation leaves the destination alone.
    bool ApplyRasterOp(QPainter& p) const;
    int32_t DevicePenWidth() const;  // 0: one-pixel cosmetic pen
    // A pen drawn as exactly one device pixel wide (the direct writers' pens).
    bool OnePixel(const platform::LogPen& pen) const { return pen.widthX <= 1 && thinPenWidth_ == 0; }
    // A one-unit pen several device pixels wide: one segment, or a closed outline.
    void StrokeThinScaled(QPainter& p, std::span<const platform::DevicePoint> devicePoints, bool closed,
                          int32_t width);
    // The line such a pen strokes from a to b; nothing where they coincide.
    static std::optional<QLineF> ThinScaledLine(platform::DevicePoint a, platform::DevicePoint b, int32_t width);
    void CopyThinScaledLines(const platform::LogPen& pen, std::span<const platform::DeviceSegment> segments);
    void StrokePath(std::span<const platform::DevicePoint> devicePoints, bool closed);
    const QFont& CurrentFont();

    QPaintDevice* target_;
    QImage* image_ = nullptr;  // the target when it is an image
    int32_t logPixelsX_;
    int32_t logPixelsY_;
    double penScale_ = 1.0;
    int32_t thinPenWidth_ = 0;  // device width of a one-unit pen; 0 for one pixel
    std::unique_ptr<QPainter> painter_;
    const uchar* painterBits_ = nullptr;  // the image pixels the open painter draws into
    Surface surface_;
    qint64 surfaceKey_ = 0;  // the image's cache key when surface_ was taken
    // The QPen of the last QPainter stroke and what it was made from.
    QPen qpen_;
    platform::LogPen qpenFor_{-1, -1, -1, -1};
    int32_t qpenWidth_ = -1;
    bool smooth_ = false;  // antialiased copy-mode drawing (SetSmoothing)
    std::optional<QFont> font_;
    double fontScale_ = 0;
    // Scratch reused by every cosmetic stroke, so drawing allocates only when a longer line comes.
    std::vector<platform::DevicePoint> pixels_;
    std::vector<QPoint> qpoints_;
    std::vector<QLineF> qlines_;
    std::vector<platform::DevicePoint> polygon_;
    ShapeStamps stamps_;
};

}  // namespace DuzezEvivaDiroduv::qt
