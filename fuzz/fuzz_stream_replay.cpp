// DrawGraphicsStream of arbitrary Variant arrays on a recording device, with
// arbitrary counts, scales, offsets and turns; then the control must still
// draw its own chart.
#include "FuzzSupport.h"
#include "platform/record/RecordingDeviceContext.h"

using namespace DuzezEvivaDiroduv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzzsupport::ControlOnSite* c = new fuzzsupport::ControlOnSite();
    FuzzedDataProvider in(data, size);
    ControlCore& control = c->control();
    platform::RecordingDeviceContext device;
    // The drawing call takes a device as a handle, so the local device is registered to get one.
    const platform::DcHandle hdc = platform::DeviceContextRegistry::RegisterHost(&device);
    // Half the choices stay within 0 to 400, near real array sizes; the others take any 32-bit
    // count, negative ones included.
    const int32_t numgraphics = in.ConsumeBool() ? in.ConsumeIntegralInRange<int32_t>(0, 400) : in.ConsumeIntegral<int32_t>();
    const bool landscape = in.ConsumeBool();
    const float xsize = in.ConsumeFloatingPoint<float>(), ysize = in.ConsumeFloatingPoint<float>();
    const float scale = in.ConsumeBool() ? in.ConsumeFloatingPointInRange<float>(-4, 70) : in.ConsumeFloatingPoint<float>();
    const float xoff = in.ConsumeFloatingPoint<float>(), yoff = in.ConsumeFloatingPoint<float>();
    // A one-dimensional array has at most 64 elements, so many counts exceed it; the other choice
    // is often no array at all.
    const Variant stream = in.ConsumeBool() ? Variant(fuzzsupport::ConsumeArray(in, 1)) : fuzzsupport::ConsumeVariant(in);
    control.DrawGraphicsStream(hdc, numgraphics, stream, landscape, xsize, ysize, scale, xoff, yoff);
    // The handle must go before device leaves scope, or the registry would keep a pointer to a
    // dead object.
    platform::DeviceContextRegistry::Unregister(hdc);
    int32_t n = 0;
    control.GraphicsStream(n);
    control.Refresh();
    return 0;
}
