/*
 * Turns drawing calls into the records of an enhanced metafile. Create opens the file and appends
 * a provisional header; after that the drawing calls build records with RecordBuilder and pass
 * them to Emit, which appends and counts them, while bounds_ grows around what is drawn. The base
 * class keeps the objects and the drawing state, and indexOf_ maps its handles to the object
 * numbers used in the file. Finish appends the closing record, rewrites the header with the final
 * totals and commits the file, whereas Abandon gives it up.
 */
#include "platform/emf/EmfDeviceContext.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/emf/EmfRecordTypes.h"
#include "platform/emf/PolygonScanlines.h"
#include "platform/emf/RecordBuilder.h"
#include "platform/emf/TextAdvance.h"
#include "platform/emf/Utf16Text.h"

namespace DuzezEvivaDiroduv::platform::emf {

namespace {

constexpr int32_t kScreenWidth = 1920, kScreenHeight = 1080, kScreenDpi = 96;
constexpr uint32_t kTextAlignError = 0xFFFFFFFF;
// Ascent and descent of the usual sans-serif face, in ems (text bounds only).
constexpr double kAscent = 0.905, kDescent = 0.212;
constexpr uint32_t kTaRight = 2, kTaCenter = 6, kTaHorizontal = 6;
constexpr uint32_t kTaBottom = 8, kTaBaseline = 24, kTaVertical = 24;
constexpr double kPi = 3.14159265358979323846;

int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Converting a double outside the int64_t range is undefined, so the value is limited first. Whole
// numbers up to 1e15 are still exact in a double.
int64_t Floor64(double v) { return static_cast<int64_t>(std::floor(std::clamp(v, -1e15, 1e15))); }
int64_t Ceil64(double v) { return static_cast<int64_t>(std::ceil(std::clamp(v, -1e15, 1e15))); }

// Only the low three bytes hold the colour; -1 becomes 0x00FFFFFF.
uint32_t ColourRef(int32_t colour) { return static_cast<uint32_t>(colour) & 0x00FFFFFF; }

}  // namespace

// ---- reference device -------------------------------------------------------

ReferenceDevice ReferenceDevice::Of(DeviceContext* dc) {
    // Values that the device does not supply, or gives as zero or less, are replaced below.
    // Resolution and dots per inch must be settled before the sizes, which are worked out from
    // them: 1920 pixels at 96 per inch make 508 mm, and 1080 make 285.75, rounded to 286. After
    // this no field is zero, so HeaderBytes and TextOutA can divide by the resolution.
    ReferenceDevice r;
    if (dc) {
        r.horzRes = dc->GetDeviceCaps(Caps::HORZRES);
        r.vertRes = dc->GetDeviceCaps(Caps::VERTRES);
        r.horzSize = dc->GetDeviceCaps(Caps::HORZSIZE);
        r.vertSize = dc->GetDeviceCaps(Caps::VERTSIZE);
        r.logPixelsX = dc->GetDeviceCaps(Caps::LOGPIXELSX);
        r.logPixelsY = dc->GetDeviceCaps(Caps::LOGPIXELSY);
    }
    if (r.logPixelsX <= 0) r.logPixelsX = kScreenDpi;
    if (r.logPixelsY <= 0) r.logPixelsY = kScreenDpi;
    if (r.horzRes <= 0) r.horzRes = kScreenWidth;
    if (r.vertRes <= 0) r.vertRes = kScreenHeight;
    if (r.horzSize <= 0) r.horzSize = static_cast<int32_t>(std::lround(r.horzRes * 25.4 / r.logPixelsX));
    if (r.vertSize <= 0) r.vertSize = static_cast<int32_t>(std::lround(r.vertRes * 25.4 / r.logPixelsY));
    return r;
}

// ---- lifetime ---------------------------------------------------------------

std::unique_ptr<EmfDeviceContext> EmfDeviceContext::Create(const std::string& path,
                                                           DcHandle reference,
                                                           const FrameRect& frame,
                                                           const std::string& description,
                                                           std::string& error) {
    // The path may arrive NUL-terminated, as the platform's callers pass it.
    const std::string target = path.substr(0, path.find('\0'));
    if (target.empty()) {
        error = "No file name given";
        return nullptr;
    }
    auto file = ReplacingFile::Open(target, error);
    if (!file) return nullptr;
    // A handle that is not registered yields nullptr here, and Of then falls back to the screen
    // values.
    const ReferenceDevice ref = ReferenceDevice::Of(DeviceContextRegistry::Find(reference));
    std::unique_ptr<EmfDeviceContext> dc(
        new EmfDeviceContext(std::move(file), reference, ref, frame, ToUtf16(description)));
    // A header of the final size goes first; Finish() rewrites it with the counts.
    if (!dc->file_->Append(dc->HeaderBytes())) {
        error = dc->file_->LastError();
        return nullptr;
    }
    // Polygons are outlines on every device: a reader must not fill them with
    // its default brush.
    dc->EmitValue(Record::SelectObject, kStockNullBrush);
    return dc;
}

// records_ starts at 1 because Create appends the header directly and not through Emit, which does
// the counting.
EmfDeviceContext::EmfDeviceContext(std::unique_ptr<ReplacingFile> file, DcHandle reference,
                                   const ReferenceDevice& ref, const FrameRect& frame,
                                   std::u16string description)
    : file_(std::move(file)), reference_(reference), ref_(ref), frame_(frame),
      description_(std::move(description)), records_(1) {}

bool EmfDeviceContext::Finish(std::string& error) {
    if (!open_) {
        error = "The metafile is already closed";
        return false;
    }
    // Cleared before anything is written, so a second call gets the error above even when this one
    // fails.
    open_ = false;
    RecordBuilder eof(Record::Eof);
    eof.U32(0);   // no palette entries
    eof.U32(16);  // where they would start
    eof.U32(20);  // this record's size, repeated last
    // The closing record must be appended before HeaderBytes() runs, because the header states the
    // total size and the record count with that record included. The && keeps this order.
    bool ok = Emit(eof) && file_->WriteAt(0, HeaderBytes());
    if (!ok) {
        error = file_->LastError();
        file_->Abandon();
        return false;
    }
    return file_->Commit(error);
}

void EmfDeviceContext::Abandon() {
    open_ = false;
    file_->Abandon();
}

// Called once for the provisional header and once for the final one. Both must have the same
// length, or the rewrite at offset 0 would run into the next record; the length varies only with
// description_, which stays as it was at construction.
std::vector<uint8_t> EmfDeviceContext::HeaderBytes() const {
    RecordBuilder h(Record::Header);
    // When nothing was drawn, the bounds are written with right and bottom below left and top,
    // which marks them as empty.
    const Box b = bounds_.Empty() ? Box{0, 0, -1, -1} : bounds_;
    PutBounds(h, b);
    FrameRect f = frame_;
    if (f.right <= f.left || f.bottom <= f.top) {
        // No usable frame given: the drawn area, in hundredths of a millimetre.
        const double sx = 100.0 * ref_.horzSize / ref_.horzRes;
        const double sy = 100.0 * ref_.vertSize / ref_.vertRes;
        // Rounds outwards so that the frame does not cut into the drawing. With 508 mm across 1920
        // pixels a pixel is about 26.46 units, so a right edge of 100 gives 2645.8 and is stored
        // as 2646.
        f = {Clamp32(Floor64(b.left * sx)), Clamp32(Floor64(b.top * sy)),
             Clamp32(Ceil64(b.right * sx)), Clamp32(Ceil64(b.bottom * sy))};
    }
    h.I32(f.left);
    h.I32(f.top);
    h.I32(f.right);
    h.I32(f.bottom);
    h.U32(kSignature);
    h.U32(kVersion);
    // Still 0 in the provisional header, as nothing has been appended by then.
    h.U32(static_cast<uint32_t>(file_->Size()));
    h.U32(records_);
    // The object table has one slot more than the highest index used, since index 0 is reserved
    // for the metafile itself. The field has 16 bits, hence the cap.
    h.U16(static_cast<uint16_t>(std::min<uint32_t>(maxIndex_ + 1, 0xFFFF)));
    h.U16(0);
    h.U32(static_cast<uint32_t>(description_.size()));
    h.U32(description_.empty() ? 0 : kHeaderFixedSize);
    h.U32(0);  // palette entries
    h.I32(ref_.horzRes);
    h.I32(ref_.vertRes);
    h.I32(ref_.horzSize);
    h.I32(ref_.vertSize);
    h.U32(0);  // no pixel format
    h.U32(0);
    h.U32(0);  // no OpenGL
    // The device size again, this time in micrometres: 508 mm becomes 508000.
    h.I32(ref_.horzSize * 1000);
    h.I32(ref_.vertSize * 1000);
    h.Utf16(description_);
    return h.Finish();
}

// Several callers ignore the result. That loses no error, because ReplacingFile stays failed after
// the first one, and Finish then cannot append its closing record.
bool EmfDeviceContext::Emit(RecordBuilder& record) {
    if (!file_->Append(record.Finish())) return false;
    ++records_;
    return true;
}

bool EmfDeviceContext::EmitValue(uint32_t type, uint32_t value) {
    RecordBuilder r(type);
    r.U32(value);
    return Emit(r);
}

// Boxes are kept in 64 bits, but the record fields have 32, so values beyond that are held at the
// limits.
void EmfDeviceContext::PutBounds(RecordBuilder& record, const Box& box) {
    record.I32(Clamp32(box.left));
    record.I32(Clamp32(box.top));
    record.I32(Clamp32(box.right));
    record.I32(Clamp32(box.bottom));
}

bool EmfDeviceContext::EmitPoint(uint32_t type, int32_t x, int32_t y) {
    RecordBuilder r(type);
    r.I32(x);
    r.I32(y);
    return Emit(r);
}

// ---- geometry ---------------------------------------------------------------

void EmfDeviceContext::Box::Include(int64_t x, int64_t y) {
    // The first point replaces the box altogether; taking the minimum and maximum with an empty
    // box would mix its placeholder corners into the result.
    if (Empty()) {
        left = right = x;
        top = bottom = y;
        return;
    }
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
}

void EmfDeviceContext::Box::Include(const Box& b) {
    // Without this test the corners of an empty box would be counted as real points.
    if (b.Empty()) return;
    Include(b.left, b.top);
    Include(b.right, b.bottom);
}

// Only the text and the anisotropic/isotropic modes are used for metafiles;
// the fixed metric modes are treated as one logical unit per device unit.
double EmfDeviceContext::ToDeviceX(double x) const {
    // Scales by viewport extent over window extent: with 500 over 1000, an x of 200 becomes 100.
    // The zero test prevents a division by zero. No origin is added.
    if ((mapMode_ == 7 || mapMode_ == kMmAnisotropic) && windowExt_.x != 0)
        return x * viewportExt_.x / windowExt_.x;
    return x;
}

double EmfDeviceContext::ToDeviceY(double y) const {
    if ((mapMode_ == 7 || mapMode_ == kMmAnisotropic) && windowExt_.y != 0)
        return y * viewportExt_.y / windowExt_.y;
    return y;
}

// The corners are put in order after the mapping because a negative extent turns an axis round.
// Rounding outwards to whole device units then covers pixels that are only partly touched.
EmfDeviceContext::Box EmfDeviceContext::DeviceBox(double x1, double y1, double x2, double y2) const {
    const double dx1 = ToDeviceX(x1), dx2 = ToDeviceX(x2);
    const double dy1 = ToDeviceY(y1), dy2 = ToDeviceY(y2);
    Box b;
    b.Include(Floor64(std::min(dx1, dx2)), Floor64(std::min(dy1, dy2)));
    b.Include(Ceil64(std::max(dx1, dx2)), Ceil64(std::max(dy1, dy2)));
    return b;
}

EmfDeviceContext::Box EmfDeviceContext::DeviceBoxOf(const DevicePoint* points, size_t count,
                                                    double halfPen) const {
    // The pen margin is added in logical units, before the mapping, so it scales with the points.
    // No points give an empty box.
    Box b;
    if (count == 0) return b;
    const platform::DeviceBounds d = platform::BoundsOf(points, count);
    return DeviceBox(d.left - halfPen, d.top - halfPen, d.right + halfPen, d.bottom + halfPen);
}

double EmfDeviceContext::HalfPenWidth() const { return std::abs(SelectedPen().widthX) / 2.0; }

// Takes the lowest freed index first, which keeps the object table in the header small. With 1, 2
// and 3 in use and 2 deleted, the next object gets 2 and the one after it 4.
uint32_t EmfDeviceContext::AllocateIndex(GdiHandle object) {
    uint32_t index;
    if (!freeIndices_.empty()) {
        auto lowest = std::min_element(freeIndices_.begin(), freeIndices_.end());
        index = *lowest;
        freeIndices_.erase(lowest);
    } else {
        index = ++maxIndex_;
    }
    indexOf_[object] = index;
    return index;
}

// 0 stands for an object that has no creation record in this file; real indices start at 1.
uint32_t EmfDeviceContext::IndexOf(GdiHandle object) const {
    auto it = indexOf_.find(object);
    return it == indexOf_.end() ? 0 : it->second;
}

// ---- device operations ------------------------------------------------------

int32_t EmfDeviceContext::GetDeviceCaps(int32_t index) {
    switch (index) {
        case Caps::HORZSIZE: return ref_.horzSize;
        case Caps::VERTSIZE: return ref_.vertSize;
        case Caps::HORZRES: return ref_.horzRes;
        case Caps::VERTRES: return ref_.vertRes;
        case Caps::LOGPIXELSX: return ref_.logPixelsX;
        case Caps::LOGPIXELSY: return ref_.logPixelsY;
        default: break;
    }
    // The reference is looked up anew on each call, so one that has been unregistered since Create
    // gives 0. The comparison with this prevents endless recursion.
    DeviceContext* ref = DeviceContextRegistry::Find(reference_);
    return ref && ref != this ? ref->GetDeviceCaps(index) : 0;
}

GdiHandle EmfDeviceContext::CreatePenIndirect(const LogPen& pen) {
    // The base class makes the object and its handle. If it fails, no index is used up and no
    // record is written; brushes and fonts follow the same pattern.
    const GdiHandle h = DeviceContextBase::CreatePenIndirect(pen);
    if (!h) return h;
    RecordBuilder r(Record::CreatePen);
    r.U32(AllocateIndex(h));
    r.I32(pen.style);
    r.I32(pen.widthX);
    r.I32(pen.widthY);
    r.U32(ColourRef(pen.colour));
    Emit(r);
    return h;
}

GdiHandle EmfDeviceContext::CreateSolidBrush(int32_t colour) {
    const GdiHandle h = DeviceContextBase::CreateSolidBrush(colour);
    if (!h) return h;
    RecordBuilder r(Record::CreateBrushIndirect);
    r.U32(AllocateIndex(h));
    r.U32(0);  // solid
    r.U32(ColourRef(colour));
    r.U32(0);  // no hatch
    Emit(r);
    return h;
}

GdiHandle EmfDeviceContext::CreateFontIndirectA(const LogFont& font) {
    const GdiHandle h = DeviceContextBase::CreateFontIndirectA(font);
    if (!h) return h;
    RecordBuilder r(Record::ExtCreateFontIndirectW);
    r.U32(AllocateIndex(h));
    // Marks where the font body begins, after the object index, so that the zero fill at the end
    // can be measured from here.
    const size_t start = r.Offset();
    r.I32(font.height);
    r.I32(font.width);
    r.I32(font.escapement);
    r.I32(font.orientation);
    r.I32(font.weight);
    for (uint8_t b : {font.italic, font.underline, font.strikeOut, font.charSet, font.outPrecision,
                      font.clipPrecision, font.quality, font.pitchAndFamily})
        r.U8(b);
    std::u16string face = ToUtf16(font.Face());
    // The field holds 32 units and the last must stay zero, which leaves 31 for the name.
    if (face.size() > 31) face.resize(31);
    r.Utf16(face, 32);
    // The rest of the usual font body (full name, style, version, panose) stays zero.
    r.Zeros(kLogFontPanoseSize - (r.Offset() - start));
    Emit(r);
    return h;
}

GdiHandle EmfDeviceContext::SelectObject(GdiHandle object) {
    const GdiHandle previous = DeviceContextBase::SelectObject(object);
    if (!previous) return previous;
    uint32_t index = IndexOf(object);
    // An object without an index was not created in this file, so the matching stock object is
    // selected by kind. For other kinds the index stays 0 and no record is written.
    if (!index) {
        const GdiObject* o = Object(object);
        if (o && o->kind == GdiKind::Pen) index = kStockBlackPen;
        if (o && o->kind == GdiKind::Font) index = kStockSystemFont;
        // Polygons are outlines on every device, so the stock brush is the null one.
        if (o && o->kind == GdiKind::Brush) index = kStockNullBrush;
    }
    if (index) EmitValue(Record::SelectObject, index);
    return previous;
}

// The delete record goes out only once the base class has agreed, and before the index is freed. A
// reader has therefore dropped the old object by the time a new one is created under the same
// number.
bool EmfDeviceContext::DeleteObject(GdiHandle object) {
    const uint32_t index = IndexOf(object);
    if (!DeviceContextBase::DeleteObject(object)) return false;
    if (index) {
        EmitValue(Record::DeleteObject, index);
        indexOf_.erase(object);
        freeIndices_.push_back(index);
    }
    return true;
}

bool EmfDeviceContext::MoveToEx(int32_t x, int32_t y) {
    const bool ok = DeviceContextBase::MoveToEx(x, y);
    // The record is written even when the base class reports failure, since EmitPoint stands first
    // in the condition.
    return EmitPoint(Record::MoveToEx, x, y) && ok;
}

bool EmfDeviceContext::LineTo(int32_t x, int32_t y) {
    // The line starts at current_, so this pair must be built before current_ moves to the new end
    // point.
    const DevicePoint ends[2] = {current_, {x, y}};
    bounds_.Include(DeviceBoxOf(ends, 2, HalfPenWidth()));
    current_ = {x, y};
    return EmitPoint(Record::LineTo, x, y);
}

bool EmfDeviceContext::Polygon(const DevicePoint* points, int32_t count) {
    if (!points || count < 2) return false;
    const Box box = DeviceBoxOf(points, static_cast<size_t>(count), HalfPenWidth());
    // Points that all fit into 16 bits go into the short record, at 4 bytes a point instead of 8.
    // A single coordinate of 40000 switches the whole polygon to the long form.
    const bool small = std::all_of(points, points + count, [](const DevicePoint& p) {
        return p.x >= INT16_MIN && p.x <= INT16_MAX && p.y >= INT16_MIN && p.y <= INT16_MAX;
    });
    RecordBuilder r(small ? Record::Polygon16 : Record::Polygon);
    PutBounds(r, box);
    r.U32(static_cast<uint32_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        if (small) {
            r.I16(static_cast<int16_t>(points[i].x));
            r.I16(static_cast<int16_t>(points[i].y));
        } else {
            r.I32(points[i].x);
            r.I32(points[i].y);
        }
    }
    bounds_.Include(box);
    return Emit(r);
}

bool EmfDeviceContext::FillRgn(GdiHandle region, GdiHandle brush) {
    const GdiObject* rgn = Object(region);
    const GdiObject* br = Object(brush);
    // The brush must have been created through this context: one without an index cannot be named
    // in the record, and the call returns false.
    const uint32_t brushIndex = IndexOf(brush);
    if (!rgn || rgn->kind != GdiKind::Region || !br || br->kind != GdiKind::Brush || !brushIndex)
        return false;
    // The region is stored as a list of rectangles. They are written unmapped, while the bounds of
    // the record are converted to device units.
    const std::vector<RegionRect> rects = PolygonScanlines(rgn->regionPoints, rgn->regionMode);
    if (rects.empty()) return true;  // an empty region fills nothing
    const RegionRect rb = RegionBounds(rects);
    Box box = DeviceBox(rb.left, rb.top, rb.right, rb.bottom);
    if (box.right > box.left) --box.right;  // the region's right and bottom are exclusive
    if (box.bottom > box.top) --box.bottom;

    // Each rectangle takes four 32-bit values, or 16 bytes, so three add 48 to the size of the
    // region header.
    const uint32_t dataSize = kRegionHeaderSize + 16 * static_cast<uint32_t>(rects.size());
    RecordBuilder r(Record::FillRgn);
    PutBounds(r, box);
    r.U32(dataSize);
    r.U32(brushIndex);
    r.U32(kRegionHeaderSize);
    r.U32(kRegionRectangles);
    r.U32(static_cast<uint32_t>(rects.size()));
    r.U32(16 * static_cast<uint32_t>(rects.size()));
    for (int32_t v : {rb.left, rb.top, rb.right, rb.bottom}) r.I32(v);
    for (const RegionRect& q : rects)
        for (int32_t v : {q.left, q.top, q.right, q.bottom}) r.I32(v);
    bounds_.Include(box);
    return Emit(r);
}

uint32_t EmfDeviceContext::SetTextAlign(uint32_t align) {
    const uint32_t previous = DeviceContextBase::SetTextAlign(align);
    // Recorded only if the base class accepted the value, so that the file and the state kept here
    // agree.
    if (previous != kTextAlignError) EmitValue(Record::SetTextAlign, align);
    return previous;
}

bool EmfDeviceContext::TextOutA(int32_t x, int32_t y, const std::string& text) {
    // Empty text counts as drawn: no record is written and the bounds stay as they are.
    if (text.empty()) return true;
    const std::u16string chars = ToUtf16(text);
    const LogFont& font = SelectedFont();
    // The same advances serve twice: they give the width of the box and are stored behind the
    // string as the spacing.
    const std::vector<int32_t> dx = TextAdvances(chars, font);

    // The text's box along its baseline, turned by the escapement.
    double width = 0;
    for (int32_t a : dx) width += a;
    const double em = EmSize(font);
    // The centre value 6 contains the bit for right (2), and baseline (24) the bit for bottom (8).
    // The masked fields must therefore be compared as whole values, not tested bit by bit.
    const uint32_t h = textAlign_ & kTaHorizontal, v = textAlign_ & kTaVertical;
    // Offset of the box from the reference point along the text: for a width of 100 it is -50 when
    // centred, -100 when right-aligned and 0 otherwise.
    const double u0 = h == kTaCenter ? -width / 2 : h == kTaRight ? -width : 0;
    // The same across the text: with an em of 20, baseline alignment puts the top 18.1 above the
    // reference point and bottom alignment 22.34 above it.
    const double v0 = v == kTaBaseline ? -kAscent * em : v == kTaBottom ? -(kAscent + kDescent) * em : 0;
    // The escapement is in tenths of a degree, so 900 is a quarter turn. As y grows downwards, the
    // sine is subtracted from y below, and text at 900 climbs.
    const double angle = font.escapement / 10.0 * kPi / 180.0;
    const double c = std::cos(angle), s = std::sin(angle);
    Box box;
    // All four corners are mapped, because after a turn each of them can be the outermost on some
    // side.
    for (double u : {u0, u0 + width})
        for (double w : {v0, v0 + (kAscent + kDescent) * em}) {
            const double lx = x + u * c + w * s, ly = y - u * s + w * c;
            box.Include(DeviceBox(lx, ly, lx, ly));
        }

    const uint32_t n = static_cast<uint32_t>(chars.size());
    // Bytes before the string: 8 for type and size, 16 for the bounds, 12 for the mode and two
    // scales, 8 for the point, 12 for count, offset and options, 16 for the rectangle and 4 for
    // the offset of the advances. A field added below changes this number.
    const uint32_t offString = 76;
    // The string takes two bytes a unit, rounded up to a multiple of four: five units need 10
    // bytes, padded to 12, so the advances start at 88. PadTo4 below has to add the same padding.
    const uint32_t offDx = offString + ((2 * n + 3) & ~3u);
    RecordBuilder r(Record::ExtTextOutW);
    PutBounds(r, box);
    r.U32(kGraphicsModeCompatible);
    // Page units to hundredths of a millimetre.
    r.F32(static_cast<float>(ToDeviceX(1) * 100.0 * ref_.horzSize / ref_.horzRes));
    r.F32(static_cast<float>(ToDeviceY(1) * 100.0 * ref_.vertSize / ref_.vertRes));
    r.I32(x);
    r.I32(y);
    r.U32(n);
    r.U32(offString);
    r.U32(0);  // no options: neither opaque nor clipped
    // An empty rectangle, as no option makes use of it.
    for (int32_t q : {0, 0, -1, -1}) r.I32(q);
    r.U32(offDx);
    r.Utf16(chars);
    r.PadTo4();
    for (int32_t a : dx) r.I32(a);
    bounds_.Include(box);
    return Emit(r);
}

// Measures with the font passed in, so the selected font plays no part and nothing is recorded.
int32_t EmfDeviceContext::TextWidthAsRead(const LogFont& font, const std::string& text) const {
    return TextWidth(ToUtf16(text), font);
}

int32_t EmfDeviceContext::SetBkMode(int32_t mode) {
    const int32_t previous = DeviceContextBase::SetBkMode(mode);
    // A previous mode of 0 is taken as a refusal by the base class and leaves no record.
    // SetMapMode and SetROP2 work the same way.
    if (previous) EmitValue(Record::SetBkMode, static_cast<uint32_t>(mode));
    return previous;
}

int32_t EmfDeviceContext::SetMapMode(int32_t mode) {
    const int32_t previous = DeviceContextBase::SetMapMode(mode);
    if (previous) EmitValue(Record::SetMapMode, static_cast<uint32_t>(mode));
    return previous;
}

bool EmfDeviceContext::SetWindowExtEx(int32_t x, int32_t y) {
    // Extents that the base class refuses are not recorded. A false result can also mean that the
    // record could not be written, in which case the base class has already accepted the new
    // extent; SetViewportExtEx behaves alike.
    if (!DeviceContextBase::SetWindowExtEx(x, y)) return false;
    return EmitPoint(Record::SetWindowExtEx, x, y);
}

bool EmfDeviceContext::SetViewportExtEx(int32_t x, int32_t y) {
    if (!DeviceContextBase::SetViewportExtEx(x, y)) return false;
    return EmitPoint(Record::SetViewportExtEx, x, y);
}

int32_t EmfDeviceContext::SetROP2(int32_t mode) {
    const int32_t previous = DeviceContextBase::SetROP2(mode);
    if (previous) EmitValue(Record::SetRop2, static_cast<uint32_t>(mode));
    return previous;
}

}  // namespace DuzezEvivaDiroduv::platform::emf
