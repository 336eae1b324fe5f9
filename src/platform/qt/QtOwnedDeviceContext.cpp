/*
 * Creates a painter device context on the first Handle call, registers it, and returns the same
 * handle until Release.
 */
#include "QtOwnedDeviceContext.h"

#include "QtPainterDeviceContext.h"

namespace DuzezEvivaDiroduv::qt {

OwnedDeviceContext::~OwnedDeviceContext() { Release(); }

platform::DcHandle OwnedDeviceContext::Handle(QPaintDevice* target, int32_t dpiX, int32_t dpiY, double penScale) {
    // Once a context exists the arguments are ignored; another target takes effect only after
    // Release.
    if (!dc_) {
        dc_ = std::make_unique<QtPainterDeviceContext>(target, dpiX, dpiY, penScale);
        handle_ = platform::DeviceContextRegistry::RegisterInternal(dc_.get());
    }
    return handle_;
}

void OwnedDeviceContext::SetResolution(int32_t dpiX, int32_t dpiY, double penScale) {
    if (dc_) static_cast<QtPainterDeviceContext*>(dc_.get())->SetResolution(dpiX, dpiY, penScale);
}

void OwnedDeviceContext::Finish() {
    if (dc_) static_cast<QtPainterDeviceContext*>(dc_.get())->Finish();
}

void OwnedDeviceContext::Release() {
    Finish();
    // Unregistered before the reset, so the registry is not left pointing at a destroyed context.
    if (handle_) platform::DeviceContextRegistry::Unregister(handle_);
    handle_ = 0;
    dc_.reset();
}

}  // namespace DuzezEvivaDiroduv::qt
