// What the metafile tests share: a scratch folder, a reference device with
// known capabilities, and a sample drawing of lines, an outline, a filled
// region and turned text at a mapping of four logical units per device unit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "DuzezEvivaDiroduv/platform/DeviceContextBase.h"
#include "DuzezEvivaDiroduv/platform/Metafile.h"

namespace emftest {

using namespace DuzezEvivaDiroduv::platform;

// A folder removed with everything in it when the object goes away.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    std::vector<std::string> Entries() const;  // file names, sorted

private:
    std::filesystem::path path_;
};

// A device that draws nothing and answers the capabilities it was given.
class ReferenceScreen : public DeviceContextBase {
public:
    explicit ReferenceScreen(std::map<int32_t, int32_t> caps) : caps_(std::move(caps)) {}
    int32_t GetDeviceCaps(int32_t index) override {
        auto it = caps_.find(index);
        return it == caps_.end() ? 0 : it->second;
    }
    bool LineTo(int32_t, int32_t) override { return true; }
    bool Polygon(const DevicePoint*, int32_t) override { return true; }
    bool FillRgn(GdiHandle, GdiHandle) override { return true; }
    bool TextOutA(int32_t, int32_t, const std::string&) override { return true; }

private:
    std::map<int32_t, int32_t> caps_;
};

// 1024 x 768 pixels on 320 x 240 mm, 96 dpi.
std::map<int32_t, int32_t> OrdinaryScreenCaps();

inline const std::string kDescription{"Orvinta\0EMF output\0\0", 20};
constexpr FrameRect kFrame{0, 0, 10000, 5000};

// The sample's figures, in logical units (4 per device unit).
inline const std::vector<DevicePoint> kLinePath{{100, 100}, {1000, 100}, {1000, 500}};
constexpr int32_t kPenWidth = 4;
inline const std::vector<DevicePoint> kTriangle{{200, 200}, {400, 200}, {300, 400}};
inline const std::vector<DevicePoint> kRegionSquare{{600, 120}, {700, 120}, {700, 220}, {600, 220}};
constexpr DevicePoint kTextAt{600, 400};
inline const std::string kText = "Hello axis";

// Draws the sample into an open metafile device context.
void DrawSample(DeviceContext& dc);

// Creates path, draws the sample and closes it; the closed handle (0 on failure).
MetafileHandle WriteSample(const std::string& path, DcHandle reference, std::string& error);

}  // namespace emftest
