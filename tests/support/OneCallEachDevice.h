// A device context that hands every single operation to another one and
// keeps the defaults of LineWithOwnPen and the batches: what the control
// asks for in one call reaches the other device as the single calls it
// stands for. Drawing through it gives the pixels of the operations one by
// one, to hold a device's own batches against.
#pragma once

#include "DuzezEvivaDiroduv/platform/DeviceContext.h"

namespace DuzezEvivaDiroduv::testing {

class OneCallEachDevice : public platform::DeviceContext {
public:
    explicit OneCallEachDevice(platform::DeviceContext& inner) : dc_(inner) {}

    int32_t GetDeviceCaps(int32_t index) override { return dc_.GetDeviceCaps(index); }
    platform::GdiHandle CreatePenIndirect(const platform::LogPen& pen) override { return dc_.CreatePenIndirect(pen); }
    platform::GdiHandle CreateSolidBrush(int32_t colour) override { return dc_.CreateSolidBrush(colour); }
    platform::GdiHandle CreatePolygonRgn(const platform::DevicePoint* points, int32_t count, int32_t mode) override {
        return dc_.CreatePolygonRgn(points, count, mode);
    }
    platform::GdiHandle CreateFontIndirectA(const platform::LogFont& font) override {
        return dc_.CreateFontIndirectA(font);
    }
    platform::GdiHandle SelectObject(platform::GdiHandle object) override { return dc_.SelectObject(object); }
    bool DeleteObject(platform::GdiHandle object) override { return dc_.DeleteObject(object); }
    bool MoveToEx(int32_t x, int32_t y) override { return dc_.MoveToEx(x, y); }
    bool LineTo(int32_t x, int32_t y) override { return dc_.LineTo(x, y); }
    bool Polygon(const platform::DevicePoint* points, int32_t count) override { return dc_.Polygon(points, count); }
    bool FillRgn(platform::GdiHandle region, platform::GdiHandle brush) override {
        return dc_.FillRgn(region, brush);
    }
    uint32_t SetTextAlign(uint32_t align) override { return dc_.SetTextAlign(align); }
    bool TextOutA(int32_t x, int32_t y, const std::string& text) override { return dc_.TextOutA(x, y, text); }
    int32_t SetBkMode(int32_t mode) override { return dc_.SetBkMode(mode); }
    int32_t SetMapMode(int32_t mode) override { return dc_.SetMapMode(mode); }
    bool SetWindowExtEx(int32_t x, int32_t y) override { return dc_.SetWindowExtEx(x, y); }
    bool SetViewportExtEx(int32_t x, int32_t y) override { return dc_.SetViewportExtEx(x, y); }
    int32_t SetROP2(int32_t mode) override { return dc_.SetROP2(mode); }

private:
    platform::DeviceContext& dc_;
};

}  // namespace DuzezEvivaDiroduv::testing
