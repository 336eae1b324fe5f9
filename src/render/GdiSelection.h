// A pen or font that lives for one drawing call: created by the caller,
// selected into the device context here, and on leaving the scope the
// displaced object goes back and the created one is deleted, so that no GDI
// object outlives the call even when a step in between raises.
#pragma once

#include "DuzezEvivaDiroduv/platform/DeviceContext.h"

namespace DuzezEvivaDiroduv::render {

class GdiSelection {
public:
    GdiSelection(platform::DeviceContext& dc, platform::GdiHandle created)
        : dc_(dc), created_(created), displaced_(created ? dc.SelectObject(created) : 0) {}
    ~GdiSelection() {
        if (!created_) return;
        dc_.SelectObject(displaced_);
        dc_.DeleteObject(created_);
    }
    GdiSelection(const GdiSelection&) = delete;
    GdiSelection& operator=(const GdiSelection&) = delete;

private:
    platform::DeviceContext& dc_;
    platform::GdiHandle created_;
    platform::GdiHandle displaced_;
};

}  // namespace DuzezEvivaDiroduv::render
