// A device context that draws nothing and logs every operation it receives,
// with its arguments, in order: the device behind `dc-log` and behind tests
// that check what the drawing procedures asked of the device.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "DuzezEvivaDiroduv/platform/DeviceContextBase.h"

namespace DuzezEvivaDiroduv::platform {

struct LogValue {
    std::variant<int64_t, std::string, std::vector<DevicePoint>> v;
};

struct LoggedOp {
    std::string op;                                      // e.g. "LineTo"
    std::vector<std::pair<std::string, LogValue>> args;  // in the order the op names them
    // Each throws std::out_of_range when the op has no argument of that name and kind.
    int64_t Int(const std::string& name) const;
    const std::string& Str(const std::string& name) const;
    const std::vector<DevicePoint>& Points(const std::string& name) const;
};

class RecordingDeviceContext : public DeviceContextBase {
public:
    explicit RecordingDeviceContext(int32_t logPixels = 96);  // GetDeviceCaps 88/90 answer logPixels

    const std::vector<LoggedOp>& Log() const { return log_; }
    void ClearLog() { log_.clear(); }

    int32_t GetDeviceCaps(int32_t index) override;
    GdiHandle CreatePenIndirect(const LogPen& pen) override;
    GdiHandle CreateSolidBrush(int32_t colour) override;
    GdiHandle CreatePolygonRgn(const DevicePoint* points, int32_t count, int32_t mode) override;
    GdiHandle CreateFontIndirectA(const LogFont& font) override;
    GdiHandle SelectObject(GdiHandle object) override;
    bool DeleteObject(GdiHandle object) override;
    bool MoveToEx(int32_t x, int32_t y) override;
    bool LineTo(int32_t x, int32_t y) override;
    bool Polygon(const DevicePoint* points, int32_t count) override;
    bool FillRgn(GdiHandle region, GdiHandle brush) override;
    uint32_t SetTextAlign(uint32_t align) override;
    bool TextOutA(int32_t x, int32_t y, const std::string& text) override;
    int32_t SetBkMode(int32_t mode) override;
    int32_t SetMapMode(int32_t mode) override;
    bool SetWindowExtEx(int32_t x, int32_t y) override;
    bool SetViewportExtEx(int32_t x, int32_t y) override;
    int32_t SetROP2(int32_t mode) override;

private:
    LoggedOp& Add(const char* op);
    // An op whose arguments are the point x, y (and, for text, more after them).
    LoggedOp& AddAt(const char* op, int32_t x, int32_t y);
    // The kind of object behind a handle as the log names it ("none" for a stale one).
    const char* KindOf(GdiHandle object) const;

    int32_t logPixels_;
    std::vector<LoggedOp> log_;
};

}  // namespace DuzezEvivaDiroduv::platform
