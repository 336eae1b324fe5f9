// A control drawing straight onto a raster image of the given size, set up
// as a drawing leaves the device before its lines: one-to-one device units,
// no offsets, the whole image as the clip, a one-pixel default pen, and no
// stream recording, so that only the line procedure itself is measured.
#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>

#include "model/ControlCore.h"
#include "QtApplication.h"
#include "QtControlSite.h"
#include "QtPainterDeviceContext.h"

namespace DuzezEvivaDiroduv::bench {

struct ControlOnRaster {
    qt::QtControlSite site;
    ControlCore control{site};
    QImage image;
    qt::QtPainterDeviceContext dc;
    platform::DcHandle handle;

    ControlOnRaster(int width, int height)
        : image(MakeWhiteImage(width, height)), dc(&image), handle(platform::DeviceContextRegistry::RegisterHost(&dc)) {
        control.SetDrawDC(handle);
        control.stream.StreamRecording = false;
        control.dev.DeviceScale = 1;
        control.dev.DeviceXOffset = control.dev.DeviceYOffset = 0;
        control.dev.DeviceLandscape = false;
        control.dev.ClipRect = Quad{0, 0, static_cast<float>(width - 1), 0, static_cast<float>(height - 1)};
        control.dev.DefaultPenWidth = 1;
        control.dev.PenSpec = platform::LogPen{0, 1, 0, 0};
    }
    ~ControlOnRaster() { platform::DeviceContextRegistry::Unregister(handle); }
    ControlOnRaster(const ControlOnRaster&) = delete;
    ControlOnRaster& operator=(const ControlOnRaster&) = delete;

private:
    static QImage MakeWhiteImage(int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }
};

// A colour packed red + 256 green + 65536 blue, as the control passes it.
inline QColor PackedColour(int32_t packed) {
    return QColor(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF);
}

}  // namespace DuzezEvivaDiroduv::bench
