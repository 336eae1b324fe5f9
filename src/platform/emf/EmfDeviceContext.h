// A device context that records what is drawn into an enhanced-metafile
// file. Records stream to a temporary file; Finish() writes the header with
// the final counts and bounds and only then puts the file at its path.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DuzezEvivaDiroduv/platform/DeviceContextBase.h"
#include "DuzezEvivaDiroduv/platform/Metafile.h"
#include "platform/common/ReplacingFile.h"

namespace DuzezEvivaDiroduv::platform::emf {

class RecordBuilder;

// What the metafile says about the device it was made for.
struct ReferenceDevice {
    int32_t horzSize = 0, vertSize = 0;  // millimetres
    int32_t horzRes = 0, vertRes = 0;    // pixels
    int32_t logPixelsX = 0, logPixelsY = 0;

    // Read from a device context (nullptr: none), each missing value replaced
    // by that of an ordinary 96-dpi screen.
    static ReferenceDevice Of(DeviceContext* dc);
};

class EmfDeviceContext : public DeviceContextBase {
public:
    // nullptr when the file cannot be created (the reason in error).
    static std::unique_ptr<EmfDeviceContext> Create(const std::string& path, DcHandle reference,
                                                    const FrameRect& frame,
                                                    const std::string& description,
                                                    std::string& error);

    // Completes the file; false (and no file left) when that fails.
    bool Finish(std::string& error);
    // Gives up: nothing is left at the path.
    void Abandon();

    int32_t GetDeviceCaps(int32_t index) override;
    GdiHandle CreatePenIndirect(const LogPen& pen) override;
    GdiHandle CreateSolidBrush(int32_t colour) override;
    GdiHandle CreateFontIndirectA(const LogFont& font) override;
    GdiHandle SelectObject(GdiHandle object) override;
    bool DeleteObject(GdiHandle object) override;
    bool MoveToEx(int32_t x, int32_t y) override;
    bool LineTo(int32_t x, int32_t y) override;
    bool Polygon(const DevicePoint* points, int32_t count) override;
    bool FillRgn(GdiHandle region, GdiHandle brush) override;
    uint32_t SetTextAlign(uint32_t align) override;
    bool TextOutA(int32_t x, int32_t y, const std::string& text) override;
    int32_t TextWidthAsRead(const LogFont& font, const std::string& text) const override;
    int32_t SetBkMode(int32_t mode) override;
    int32_t SetMapMode(int32_t mode) override;
    bool SetWindowExtEx(int32_t x, int32_t y) override;
    bool SetViewportExtEx(int32_t x, int32_t y) override;
    int32_t SetROP2(int32_t mode) override;

private:
    struct Box {
        int64_t left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty when right < left
        bool Empty() const { return right < left; }
        void Include(int64_t x, int64_t y);
        void Include(const Box& b);
    };

    EmfDeviceContext(std::unique_ptr<ReplacingFile> file, DcHandle reference,
                     const ReferenceDevice& ref, const FrameRect& frame,
                     std::u16string description);

    bool Emit(RecordBuilder& record);
    bool EmitValue(uint32_t type, uint32_t value);
    bool EmitPoint(uint32_t type, int32_t x, int32_t y);
    // A box as a record's bounds: four 32-bit edges, each clamped to that range.
    static void PutBounds(RecordBuilder& record, const Box& box);
    std::vector<uint8_t> HeaderBytes() const;
    // Logical to device units under the current mapping mode and extents.
    double ToDeviceX(double x) const;
    double ToDeviceY(double y) const;
    Box DeviceBox(double x1, double y1, double x2, double y2) const;
    Box DeviceBoxOf(const DevicePoint* points, size_t count, double halfPen) const;
    // Half the selected pen's width in logical units (lines grow by it).
    double HalfPenWidth() const;
    uint32_t AllocateIndex(GdiHandle object);
    uint32_t IndexOf(GdiHandle object) const;  // 0: not recorded

    std::unique_ptr<ReplacingFile> file_;
    DcHandle reference_;
    ReferenceDevice ref_;
    FrameRect frame_;
    std::u16string description_;
    uint32_t records_ = 0;
    uint32_t maxIndex_ = 0;
    std::map<GdiHandle, uint32_t> indexOf_;  // the metafile's object table
    std::vector<uint32_t> freeIndices_;
    Box bounds_;
    bool open_ = true;
};

}  // namespace DuzezEvivaDiroduv::platform::emf
