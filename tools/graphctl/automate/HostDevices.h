// Device contexts a host creates for DrawGraphicsStream: a recorder whose
// log `dc-log` reads, or an image that `dc-save` writes. Their handles come
// from the registry's host range, so they number 1, 2, 3, ... in order.
#pragma once

#include <QImage>
#include <map>
#include <memory>
#include <string>

#include "DuzezEvivaDiroduv/platform/DeviceContext.h"
#include "QtPainterDeviceContext.h"
#include "platform/record/RecordingDeviceContext.h"

namespace graphctl::automate {

class HostDevices {
public:
    HostDevices() = default;
    ~HostDevices();
    HostDevices(const HostDevices&) = delete;
    HostDevices& operator=(const HostDevices&) = delete;

    DuzezEvivaDiroduv::platform::DcHandle CreateRecorder(int32_t dpi);
    DuzezEvivaDiroduv::platform::DcHandle CreateImage(int32_t width, int32_t height, int32_t dpi);

    // Null when the handle names no recorder (no image) of this session.
    const DuzezEvivaDiroduv::platform::RecordingDeviceContext* Recorder(DuzezEvivaDiroduv::platform::DcHandle h) const;
    const QImage* Image(DuzezEvivaDiroduv::platform::DcHandle h);  // finished painting first

private:
    struct Device {
        std::unique_ptr<DuzezEvivaDiroduv::platform::RecordingDeviceContext> recorder;
        std::unique_ptr<QImage> image;
        std::unique_ptr<DuzezEvivaDiroduv::qt::QtPainterDeviceContext> painter;
    };
    std::map<DuzezEvivaDiroduv::platform::DcHandle, Device> devices_;
};

// The recorder's log as the protocol's list of {"op": NAME, ...} objects.
std::string DeviceLogJson(const DuzezEvivaDiroduv::platform::RecordingDeviceContext& dc);

}  // namespace graphctl::automate
