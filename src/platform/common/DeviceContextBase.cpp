// Object table and selection state shared by every device context. The
// handles are small per-context numbers; freed ones are reused, as GDI
// reuses its handle slots.
#include "DuzezEvivaDiroduv/platform/DeviceContextBase.h"

namespace DuzezEvivaDiroduv::platform {

namespace {
constexpr GdiHandle kStockPen = 1;
constexpr GdiHandle kStockFont = 2;
constexpr GdiHandle kStockBrush = 3;
constexpr int32_t kWhite = 0xFFFFFF;
// What selecting a region answers in GDI: its complexity, not a handle.
constexpr GdiHandle kNullRegion = 1;
constexpr GdiHandle kComplexRegion = 3;
constexpr int32_t kMmIsotropic = 7;

bool IsStock(GdiHandle h) { return h >= kStockPen && h <= kStockBrush; }

// Every drawing call of the control looks objects up several times; inline
// here, where the exported Object() could not be.
inline const GdiObject* Lookup(const std::vector<GdiObject>& objects, GdiHandle h) {
    if (h <= 0 || static_cast<size_t>(h) >= objects.size()) return nullptr;
    const GdiObject& obj = objects[static_cast<size_t>(h)];
    return obj.kind == GdiKind::None ? nullptr : &obj;
}
}  // namespace

DeviceContextBase::DeviceContextBase() {
    objects_.resize(4);
    objects_[kStockPen].kind = GdiKind::Pen;  // solid, one unit, black
    objects_[kStockFont].kind = GdiKind::Font;
    objects_[kStockFont].font.SetFace("Arial");
    objects_[kStockBrush].kind = GdiKind::Brush;
    objects_[kStockBrush].brushColour = kWhite;
}

GdiHandle DeviceContextBase::AppendSlot() {
    objects_.emplace_back();
    return static_cast<GdiHandle>(objects_.size() - 1);
}

const GdiObject* DeviceContextBase::Object(GdiHandle h) const { return Lookup(objects_, h); }

GdiHandle DeviceContextBase::CreatePenIndirect(const LogPen& pen) {
    const GdiHandle h = NewSlot(GdiKind::Pen);
    StorePen(h, pen);
    return h;
}

GdiHandle DeviceContextBase::CreateSolidBrush(int32_t colour) {
    const GdiHandle h = NewSlot(GdiKind::Brush);
    objects_[h].brushColour = colour;
    return h;
}

GdiHandle DeviceContextBase::CreatePolygonRgn(const DevicePoint* points, int32_t count, int32_t mode) {
    constexpr int32_t kWinding = 2;
    if (!points || count <= 0 || (mode != kAlternate && mode != kWinding)) return 0;
    const GdiHandle h = NewSlot(GdiKind::Region);
    objects_[h].regionPoints.assign(points, points + count);
    objects_[h].regionMode = mode;
    return h;
}

GdiHandle DeviceContextBase::CreateFontIndirectA(const LogFont& font) {
    const GdiHandle h = NewSlot(GdiKind::Font);
    LogFont& stored = objects_[h].font;
    stored = font;
    stored.faceName[sizeof stored.faceName - 1] = '\0';
    return h;
}

GdiHandle DeviceContextBase::SelectObject(GdiHandle object) {
    const GdiObject* obj = Lookup(objects_, object);
    if (!obj) return 0;
    GdiHandle previous = 0;
    switch (obj->kind) {
    case GdiKind::Pen:
        previous = selectedPen_;
        selectedPen_ = object;
        OnPenSelected();
        break;
    case GdiKind::Font:
        previous = selectedFont_;
        selectedFont_ = object;
        OnFontSelected();
        break;
    case GdiKind::Brush:
        previous = selectedBrush_;
        selectedBrush_ = object;
        break;
    case GdiKind::Region:
        // GDI would make the region the clipping region; our devices do not
        // clip, and the control never selects one.
        previous = obj->regionPoints.size() < 3 ? kNullRegion : kComplexRegion;
        break;
    case GdiKind::None:
        break;
    }
    return previous;
}

bool DeviceContextBase::DeleteObject(GdiHandle object) {
    const GdiObject* obj = Lookup(objects_, object);
    if (!obj) return false;
    if (IsStock(object)) return true;  // stock objects outlive every request to delete them
    // A selected object stays until it is displaced, so the device never
    // draws with a freed slot.
    if (object == selectedPen_ || object == selectedFont_ || object == selectedBrush_) return false;
    FreeSlot(object);
    return true;
}

bool DeviceContextBase::MoveToEx(int32_t x, int32_t y) {
    current_ = {x, y};
    return true;
}

uint32_t DeviceContextBase::SetTextAlign(uint32_t align) {
    uint32_t previous = textAlign_;
    textAlign_ = align;
    return previous;
}

int32_t DeviceContextBase::SetBkMode(int32_t mode) {
    if (mode != kTransparent && mode != kOpaque) return 0;
    int32_t previous = bkMode_;
    bkMode_ = mode;
    return previous;
}

int32_t DeviceContextBase::SetMapMode(int32_t mode) {
    if (mode < 1 || mode > kMmAnisotropic) return 0;
    int32_t previous = mapMode_;
    mapMode_ = mode;
    return previous;
}

bool DeviceContextBase::SetWindowExtEx(int32_t x, int32_t y) {
    if (x == 0 || y == 0) return false;
    // Only the scalable mapping modes have extents; elsewhere GDI ignores the call.
    if (mapMode_ == kMmAnisotropic || mapMode_ == kMmIsotropic) windowExt_ = {x, y};
    return true;
}

bool DeviceContextBase::SetViewportExtEx(int32_t x, int32_t y) {
    if (x == 0 || y == 0) return false;
    if (mapMode_ == kMmAnisotropic || mapMode_ == kMmIsotropic) viewportExt_ = {x, y};
    return true;
}

int32_t DeviceContextBase::SetROP2(int32_t mode) {
    if (mode < 1 || mode > 16) return 0;
    int32_t previous = rop2_;
    rop2_ = mode;
    return previous;
}

}  // namespace DuzezEvivaDiroduv::platform
