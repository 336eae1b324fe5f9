// The device context: the drawing operations every output device offers
// (raster surface, printer page, metafile, recorder). Coordinates are 32-bit
// logical units, colours packed red + 256 green + 65536 blue.
//
// Pens, brushes, regions and fonts are objects created on the context and
// named by handles; DeviceContextBase keeps them so that devices only draw.
//
// A device must implement the pure virtual operations below. It may override
// LineWithOwnPen and the batches after it (LinesWithOwnPen,
// PolygonWithOwnObjects) when it has a quicker way to the same outcome; their
// defaults make exactly the single calls they stand for, so a recorder or a
// metafile that leaves them alone sees what it always saw.
#pragma once

#include <cstdint>
#include <string>

namespace DuzezEvivaDiroduv::platform {

using GdiHandle = int32_t;  // 0: no object
using DcHandle = int32_t;   // 0: no device context

struct DevicePoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const DevicePoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const DevicePoint& o) const { return !(*this == o); }
};

// The smallest box that holds the points (at least one), edges included.
struct DeviceBounds {
    int32_t left, top, right, bottom;
};
inline DeviceBounds BoundsOf(const DevicePoint* points, size_t count) {
    DeviceBounds b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (size_t i = 1; i < count; ++i) {
        if (points[i].x < b.left) b.left = points[i].x;
        if (points[i].x > b.right) b.right = points[i].x;
        if (points[i].y < b.top) b.top = points[i].y;
        if (points[i].y > b.bottom) b.bottom = points[i].y;
    }
    return b;
}

// One line of a batch: from its start point to its end point.
struct DeviceSegment {
    DevicePoint from;
    DevicePoint to;
};

struct LogPen {
    int32_t style = 0;  // 0 solid
    int32_t widthX = 1;
    int32_t widthY = 0;
    int32_t colour = 0;
    bool operator==(const LogPen& o) const {
        return style == o.style && widthX == o.widthX && widthY == o.widthY && colour == o.colour;
    }
    bool operator!=(const LogPen& o) const { return !(*this == o); }
};

struct LogFont {
    int32_t height = 0;  // negative: character height
    int32_t width = 0;
    int32_t escapement = 0;  // tenths of a degree, counter-clockwise
    int32_t orientation = 0;
    int32_t weight = 400;
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charSet = 0;
    uint8_t outPrecision = 0;
    uint8_t clipPrecision = 0;
    uint8_t quality = 0;
    uint8_t pitchAndFamily = 0;
    char faceName[32] = {};

    std::string Face() const;              // up to the first NUL
    void SetFace(const std::string& name); // left-aligned, NUL-terminated, truncated to 31
};

namespace Caps {
constexpr int32_t HORZSIZE = 4;
constexpr int32_t VERTSIZE = 6;
constexpr int32_t HORZRES = 8;
constexpr int32_t VERTRES = 10;
constexpr int32_t LOGPIXELSX = 88;
constexpr int32_t LOGPIXELSY = 90;
}  // namespace Caps

namespace Rop {
constexpr int32_t NotXorPen = 10;
constexpr int32_t CopyPen = 13;
}  // namespace Rop

constexpr int32_t kAlternate = 1;    // polygon fill mode
constexpr int32_t kTransparent = 1;  // background mode
constexpr int32_t kOpaque = 2;
constexpr uint32_t kTaBaseline = 24;
constexpr int32_t kMmAnisotropic = 8;

enum class GdiKind { None, Pen, Brush, Font, Region };

class DeviceContext {
public:
    virtual ~DeviceContext() = default;

    virtual int32_t GetDeviceCaps(int32_t index) = 0;

    virtual GdiHandle CreatePenIndirect(const LogPen& pen) = 0;
    virtual GdiHandle CreateSolidBrush(int32_t colour) = 0;
    virtual GdiHandle CreatePolygonRgn(const DevicePoint* points, int32_t count, int32_t mode) = 0;
    virtual GdiHandle CreateFontIndirectA(const LogFont& font) = 0;
    // Selects a pen or font; returns the handle it displaced (0 on failure).
    virtual GdiHandle SelectObject(GdiHandle object) = 0;
    virtual bool DeleteObject(GdiHandle object) = 0;

    virtual bool MoveToEx(int32_t x, int32_t y) = 0;
    virtual bool LineTo(int32_t x, int32_t y) = 0;
    virtual bool Polygon(const DevicePoint* points, int32_t count) = 0;
    virtual bool FillRgn(GdiHandle region, GdiHandle brush) = 0;

    virtual uint32_t SetTextAlign(uint32_t align) = 0;
    virtual bool TextOutA(int32_t x, int32_t y, const std::string& text) = 0;
    virtual int32_t SetBkMode(int32_t mode) = 0;

    virtual int32_t SetMapMode(int32_t mode) = 0;
    virtual bool SetWindowExtEx(int32_t x, int32_t y) = 0;
    virtual bool SetViewportExtEx(int32_t x, int32_t y) = 0;

    // The raster operation of lines and outlines (Rop::CopyPen, Rop::NotXorPen).
    virtual int32_t SetROP2(int32_t mode) = 0;

    // Smooth (antialiased) lines, outlines and fills in copy mode from now on,
    // where the device can draw them so; others ignore it, which is what
    // this does. Not-XOR drawing stays exact either way.
    virtual void SetSmoothing(bool on) { (void)on; }

    // The width of `text` set in `font`, in logical units, as the readers of
    // this device's output will set it; no object is made, nothing drawn. A
    // metafile answers with the advances it writes. A device that sets its
    // own texts answers -1, which is what this does: the container measures.
    virtual int32_t TextWidthAsRead(const LogFont& font, const std::string& text) const {
        (void)font;
        (void)text;
        return -1;
    }

    // A line drawn with a pen made for it alone: CreatePenIndirect, select it,
    // MoveToEx `from`, LineTo `to`, select the displaced pen back and delete
    // the pen, which is what this does. A device may do it all in one go as
    // long as the outcome is the same: the pixels, the current position, the
    // selection and the object table, down to the handle the next object gets.
    virtual void LineWithOwnPen(const LogPen& pen, DevicePoint from, DevicePoint to);

    // Many lines, each drawn as LineWithOwnPen(pen, from, to) in order, which
    // is what this does. The segments need not join. A raster device may lay
    // down the same pixels its own way (one span for all that falls in one
    // pixel column), with the same outcome as LineWithOwnPen would leave.
    virtual void LinesWithOwnPen(const LogPen& pen, const DeviceSegment* segments, size_t count);

    // A closed polygon outlined with a pen made for it and filled through a
    // region, which is what this does: when `outline` is given,
    // CreatePenIndirect(*outline), select it, Polygon, select the displaced
    // pen back, delete the pen; then, when `fillColour` is 0 or more,
    // CreatePolygonRgn(points, ALTERNATE) and, if a region results,
    // CreateSolidBrush(fillColour), FillRgn, delete the brush and the region.
    // A device may paint the same pixels another way (a stamp it keeps for a
    // shape it has seen) with the same outcome, down to the object table.
    virtual void PolygonWithOwnObjects(const LogPen* outline, int32_t fillColour, const DevicePoint* points,
                                       int32_t count);

    // Polygons of `corners` vertices each, one after the other in `points`,
    // each drawn as PolygonWithOwnObjects(outline, fillColour, its vertices)
    // in order, which is what this does.
    virtual void PolygonsWithOwnObjects(const LogPen* outline, int32_t fillColour, const DevicePoint* points, size_t count,
                                        int32_t corners);

    // Whether lines drawn with `pen` (LinesWithOwnPen) and polygons outlined
    // with `outline` and filled with `fillColour` (PolygonsWithOwnObjects)
    // leave the same outcome in whatever order they come, so that a caller
    // may batch each kind apart: false, which is what this answers. A raster
    // device that copies one colour for all of them may say true.
    virtual bool DrawsInAnyOrder(const LogPen& pen, const LogPen* outline, int32_t fillColour) {
        (void)pen, (void)outline, (void)fillColour;
        return false;
    }

    // Whether a batch of lines drawn with `pen` (LinesWithOwnPen) leaves
    // nothing but the pixels its lines cover, each by the one-pixel walk
    // (start pixel in, end pixel out) in one colour copied, so that a caller
    // may hand over other lines covering the same pixels instead (one line
    // for what a run of them covers in a pixel column) as long as the last
    // line stays last: false, which is what this answers.
    virtual bool LinesMayBeJoined(const LogPen& pen) {
        (void)pen;
        return false;
    }

    // Whether each polygon of a batch outlined with `outline` and filled
    // with `fillColour` (PolygonsWithOwnObjects) copies pixels that depend
    // on its vertices alone, so that of equal polygons in one batch all but
    // the last may be left out: false, which is what this answers.
    virtual bool RepeatedPolygonsMayBeDropped(const LogPen* outline, int32_t fillColour) {
        (void)outline, (void)fillColour;
        return false;
    }
};

// Handles for device contexts, so that a context can travel as a Long.
// Contexts made for a host count 1, 2, 3, ...; the control's own surfaces
// take handles from a separate range.
class DeviceContextRegistry {
public:
    static DcHandle RegisterHost(DeviceContext* dc);
    static DcHandle RegisterInternal(DeviceContext* dc);
    static void Unregister(DcHandle handle);
    static DeviceContext* Find(DcHandle handle);
};

}  // namespace DuzezEvivaDiroduv::platform
