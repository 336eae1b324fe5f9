// A raster device context that a surface of the container owns: made on
// first use, registered under an internal handle, and finished before the
// surface's image is read, resized or shown.
#pragma once

#include <cstdint>
#include <memory>

#include "DuzezEvivaDiroduv/platform/DeviceContext.h"

class QPaintDevice;

namespace DuzezEvivaDiroduv::qt {

class OwnedDeviceContext {
public:
    OwnedDeviceContext() = default;
    ~OwnedDeviceContext();
    OwnedDeviceContext(const OwnedDeviceContext&) = delete;
    OwnedDeviceContext& operator=(const OwnedDeviceContext&) = delete;

    // The handle of a context painting on target (made when there is none yet);
    // penScale: device pixels to a unit of pen width.
    platform::DcHandle Handle(QPaintDevice* target, int32_t dpiX, int32_t dpiY, double penScale = 1.0);
    // A context already made takes a new resolution; its handle stays.
    void SetResolution(int32_t dpiX, int32_t dpiY, double penScale);
    // The context itself, or nullptr when none has been made.
    platform::DeviceContext* Context() const { return dc_.get(); }
    // Ends painting so the target holds everything drawn; the context stays usable.
    void Finish();
    // Ends painting and drops the context (its handle becomes stale).
    void Release();

private:
    std::unique_ptr<platform::DeviceContext> dc_;  // a QtPainterDeviceContext
    platform::DcHandle handle_ = 0;
};

}  // namespace DuzezEvivaDiroduv::qt
