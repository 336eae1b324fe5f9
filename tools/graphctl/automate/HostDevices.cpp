/*
 * Owns the device contexts made for a client and lends them to the registry, whose handle is also
 * the key in devices_. An entry holds either a recorder alone or an image together with the
 * painter that draws on it. The registry gets a raw pointer to an object on the heap, which keeps
 * its address when the Device is moved into the map. Pixels are handed out once the painter has
 * finished, and a recorder's log is turned into JSON text by DeviceLogJson.
 */
#include "HostDevices.h"

#include "DuzezEvivaDiroduv/runtime/Error.h"
#include "JsonText.h"

namespace graphctl::automate {

using namespace DuzezEvivaDiroduv;
using platform::DcHandle;
using platform::DeviceContextRegistry;

// A handle leaves the registry before its device dies, so no handle is left pointing at freed
// memory. The painter finishes while its image is still alive.
HostDevices::~HostDevices() {
    for (auto& [handle, device] : devices_) {
        DeviceContextRegistry::Unregister(handle);
        if (device.painter) device.painter->Finish();
    }
}

DcHandle HostDevices::CreateRecorder(int32_t dpi) {
    Device d;
    d.recorder = std::make_unique<platform::RecordingDeviceContext>(dpi);
    const DcHandle h = DeviceContextRegistry::RegisterHost(d.recorder.get());
    devices_.emplace(h, std::move(d));
    return h;
}

DcHandle HostDevices::CreateImage(int32_t width, int32_t height, int32_t dpi) {
    Device d;
    d.image = std::make_unique<QImage>(width, height, QImage::Format_RGB32);
    // QImage reports a failed allocation as a null image. Raising here leaves nothing registered.
    if (d.image->isNull()) Raise(ErrorNumber::OutOfMemory);
    d.image->fill(Qt::white);
    // Dots per inch to dots per metre, rounded: 96 / 0.0254 is 3779.53, stored as 3780.
    const int dotsPerMetre = static_cast<int>(dpi / 0.0254 + 0.5);
    d.image->setDotsPerMeterX(dotsPerMetre);
    d.image->setDotsPerMeterY(dotsPerMetre);
    d.painter = std::make_unique<qt::QtPainterDeviceContext>(d.image.get(), dpi, dpi);
    const DcHandle h = DeviceContextRegistry::RegisterHost(d.painter.get());
    devices_.emplace(h, std::move(d));
    return h;
}

const platform::RecordingDeviceContext* HostDevices::Recorder(DcHandle h) const {
    auto it = devices_.find(h);
    return it == devices_.end() ? nullptr : it->second.recorder.get();
}

const QImage* HostDevices::Image(DcHandle h) {
    auto it = devices_.find(h);
    if (it == devices_.end() || !it->second.image) return nullptr;
    // CreateImage sets image and painter together, so the painter exists here.
    it->second.painter->Finish();
    return it->second.image.get();
}

std::string DeviceLogJson(const platform::RecordingDeviceContext& dc) {
    std::vector<std::string> ops;
    for (const platform::LoggedOp& op : dc.Log()) {
        JsonObject o;
        o.Add("op", JsonString(op.op));
        for (const auto& [name, value] : op.args) {
            if (const auto* i = std::get_if<int64_t>(&value.v)) {
                o.Add(name, JsonInt(*i));
            } else if (const auto* s = std::get_if<std::string>(&value.v)) {
                o.Add(name, JsonString(*s));
            } else {
                // What is neither a number nor a string is a list of points, written as [x, y]
                // pairs.
                std::vector<std::string> pts;
                for (const platform::DevicePoint& p : std::get<std::vector<platform::DevicePoint>>(value.v))
                    pts.push_back(JsonList({JsonInt(p.x), JsonInt(p.y)}));
                o.Add(name, JsonList(pts));
            }
        }
        ops.push_back(o.Text());
    }
    return JsonList(ops);
}

}  // namespace graphctl::automate
