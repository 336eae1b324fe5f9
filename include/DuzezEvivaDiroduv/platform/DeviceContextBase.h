// Common bookkeeping of device contexts: the object table behind the pen,
// brush, region and font handles and the current selection. A device only
// implements the drawing and reads the selected objects from here.
#pragma once

#include <vector>

#include "DuzezEvivaDiroduv/platform/DeviceContext.h"

namespace DuzezEvivaDiroduv::platform {

struct GdiObject {
    GdiKind kind = GdiKind::None;
    LogPen pen;
    int32_t brushColour = 0;
    std::vector<DevicePoint> regionPoints;
    int32_t regionMode = kAlternate;
    LogFont font;
};

class DeviceContextBase : public DeviceContext {
public:
    DeviceContextBase();

    GdiHandle CreatePenIndirect(const LogPen& pen) override;
    GdiHandle CreateSolidBrush(int32_t colour) override;
    GdiHandle CreatePolygonRgn(const DevicePoint* points, int32_t count, int32_t mode) override;
    GdiHandle CreateFontIndirectA(const LogFont& font) override;
    GdiHandle SelectObject(GdiHandle object) override;
    bool DeleteObject(GdiHandle object) override;
    bool MoveToEx(int32_t x, int32_t y) override;
    uint32_t SetTextAlign(uint32_t align) override;
    int32_t SetBkMode(int32_t mode) override;
    int32_t SetMapMode(int32_t mode) override;
    bool SetWindowExtEx(int32_t x, int32_t y) override;
    bool SetViewportExtEx(int32_t x, int32_t y) override;
    int32_t SetROP2(int32_t mode) override;

protected:
    // The object behind a handle, or nullptr for a stale or foreign handle.
    const GdiObject* Object(GdiHandle h) const;
    const LogPen& SelectedPen() const { return objects_[selectedPen_].pen; }
    const LogFont& SelectedFont() const { return objects_[selectedFont_].font; }
    // Called when the selection changes, so a device can cache its pen.
    virtual void OnPenSelected() {}
    virtual void OnFontSelected() {}

    // For a device's own LineWithOwnPen: the object-table side of
    // CreatePenIndirect with SelectObject, and of selecting the displaced pen
    // back with DeleteObject, without the calls. Only for a device that
    // overrides none of those operations.
    GdiHandle SelectOwnPen(const LogPen& pen) {
        const GdiHandle h = NewSlot(GdiKind::Pen);
        StorePen(h, pen);
        const GdiHandle displaced = selectedPen_;
        selectedPen_ = h;
        OnPenSelected();
        return displaced;
    }
    void DropOwnPen(GdiHandle displaced) {
        const GdiHandle own = selectedPen_;
        selectedPen_ = displaced;
        OnPenSelected();
        FreeSlot(own);
    }

    DevicePoint current_;  // the current position of MoveToEx / LineTo
    uint32_t textAlign_ = 0;
    int32_t bkMode_ = kOpaque;
    int32_t mapMode_ = 1;
    DevicePoint windowExt_{1, 1};
    DevicePoint viewportExt_{1, 1};
    int32_t rop2_ = Rop::CopyPen;

private:
    // A slot for a new object of that kind; its fields for the kind are the
    // caller's to set. Freed slots are reused in place, so a drawing call
    // that makes and deletes a pen moves no whole objects.
    GdiHandle NewSlot(GdiKind kind) {
        GdiHandle h;
        if (!free_.empty()) {
            h = free_.back();
            free_.pop_back();
        } else {
            h = AppendSlot();
        }
        objects_[static_cast<size_t>(h)].kind = kind;
        return h;
    }
    GdiHandle AppendSlot();
    // Field by field: a caller has usually just set one field of its pen
    // description, and reading all four as one wide value would wait for
    // that store to settle.
    void StorePen(GdiHandle h, const LogPen& pen) {
        LogPen& stored = objects_[static_cast<size_t>(h)].pen;
        stored.style = pen.style;
        stored.widthX = pen.widthX;
        stored.widthY = pen.widthY;
        stored.colour = pen.colour;
    }
    // Only the kind says what a slot holds; a region's points are let go.
    void FreeSlot(GdiHandle h) {
        GdiObject& freed = objects_[static_cast<size_t>(h)];
        freed.kind = GdiKind::None;
        if (freed.regionPoints.capacity() != 0) std::vector<DevicePoint>().swap(freed.regionPoints);
        free_.push_back(h);
    }

    std::vector<GdiObject> objects_;  // index = handle; 1, 2, 3: stock pen, font, white brush
    std::vector<GdiHandle> free_;
    GdiHandle selectedPen_ = 1;
    GdiHandle selectedFont_ = 2;
    GdiHandle selectedBrush_ = 3;
};

}  // namespace DuzezEvivaDiroduv::platform
