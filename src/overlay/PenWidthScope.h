// Draws with another outline width and puts the resting width back however
// the drawing ends, so the pen rests at DefaultPenWidth between calls.
#pragma once

#include "model/ControlCore.h"

namespace DuzezEvivaDiroduv::overlay {

class PenWidthScope {
public:
    PenWidthScope(DeviceMapping& dev, int32_t width) : dev_(dev) { dev_.PenSpec.widthX = width; }
    ~PenWidthScope() { dev_.PenSpec.widthX = dev_.DefaultPenWidth; }
    PenWidthScope(const PenWidthScope&) = delete;
    PenWidthScope& operator=(const PenWidthScope&) = delete;

private:
    DeviceMapping& dev_;
};

}  // namespace DuzezEvivaDiroduv::overlay
