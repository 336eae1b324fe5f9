// Between drawing calls the pen description carries the resting width.
// A call that draws with another width holds one of these: the width is
// set for the call and put back to the resting width when the call ends,
// also when it ends with an error.
#pragma once

#include <cstdint>

#include "DuzezEvivaDiroduv/platform/DeviceContext.h"

namespace DuzezEvivaDiroduv::render {

class PenWidthOverride {
public:
    PenWidthOverride(platform::LogPen& pen, int32_t width, int32_t restingWidth)
        : pen_(pen), restingWidth_(restingWidth), active_(width != restingWidth) {
        if (active_) pen_.widthX = width;
    }
    ~PenWidthOverride() {
        if (active_) pen_.widthX = restingWidth_;
    }
    PenWidthOverride(const PenWidthOverride&) = delete;
    PenWidthOverride& operator=(const PenWidthOverride&) = delete;

private:
    platform::LogPen& pen_;
    int32_t restingWidth_;
    bool active_;
};

}  // namespace DuzezEvivaDiroduv::render
