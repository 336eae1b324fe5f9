// RegisterData of arbitrary arrays with arbitrary axis settings, then what a
// user does with the chart: Refresh, a click on the surface, the stream.
#include "FuzzSupport.h"

using namespace DuzezEvivaDiroduv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One control serves all inputs of the process, so state left by one input is still there for
    // the next.
    static fuzzsupport::ControlOnSite* c = new fuzzsupport::ControlOnSite();
    FuzzedDataProvider in(data, size);
    ControlCore& control = c->control();
    // Each step is caught by itself, so a refused setting does not skip those after it. Only
    // RuntimeError counts as a refusal; other exceptions end the run.
    const auto attempt = [](auto&& step) {
        try {
            step();
        } catch (const RuntimeError&) {
        }
    };
    // One value beyond each end of ChartTypes (0 to 2), to try the invalid ones too.
    attempt([&] { control.ChartType(in.ConsumeIntegralInRange<int32_t>(-1, 3)); });
    attempt([&] { control.XAxisType(in.ConsumeIntegralInRange<int32_t>(0, 1)); });
    attempt([&] { control.YAxisType(in.ConsumeIntegralInRange<int32_t>(0, 1)); });
    attempt([&] { control.XAxisCutoff(in.ConsumeFloatingPoint<float>()); });
    attempt([&] { control.YBaseLog(in.ConsumeFloatingPoint<float>()); });
    attempt([&] { control.DisplayLegend(in.ConsumeBool()); });
    attempt([&] { control.PlotPoints(in.ConsumeBool()); });
    attempt([&] { control.DoZoom(in.ConsumeBool()); });
    // Both limits form one step: if the minimum is refused, the maximum is neither drawn nor set.
    attempt([&] {
        if (in.ConsumeBool()) {
            control.XAxisMin(in.ConsumeFloatingPoint<float>());
            control.XAxisMax(in.ConsumeFloatingPoint<float>());
        } else {
            // Also clears limits that an earlier input set on the shared control.
            control.XAxisMin(-99999);
            control.XAxisMax(-99999);
        }
    });
    attempt([&] { control.YAxisMin(-99999); });
    const VariantArray reg = fuzzsupport::ConsumeArray(in, in.ConsumeIntegralInRange<int>(1, 2));
    // Ranges reach below 0 and beyond the 4755 by 3315 given to the site, so clicks outside are
    // tried as well.
    const float clickX = in.ConsumeFloatingPointInRange<float>(-100, 5000);
    const float clickY = in.ConsumeFloatingPointInRange<float>(-100, 4000);
    const int16_t button = in.ConsumeIntegralInRange<int16_t>(1, 2);
    attempt([&] { control.RegisterData(reg); });
    // An exhausted provider would yield only fixed minimum values, so markers are skipped then.
    if (in.remaining_bytes() > 0) {
        const VariantArray markers = fuzzsupport::ConsumeArray(in, 2);
        attempt([&] { control.RegisterMarker(markers, in.ConsumeIntegral<int32_t>(), in.ConsumeIntegral<int32_t>(), in.ConsumeIntegral<int32_t>()); });
    }
    // From here on nothing is caught: after any mix of accepted and refused settings, drawing,
    // clicking and streaming must not raise.
    control.Refresh();
    c->site().userMouse(platform::SurfaceId::Picture_graph, "MouseDown", button, 0, clickX, clickY);
    c->site().userMouse(platform::SurfaceId::Picture_graph, "MouseUp", button, 0, clickX, clickY);
    // GraphicsStream takes its count by reference and writes to it, so a variable is needed; -1
    // asks for the legend alone.
    int32_t n = in.ConsumeBool() ? -1 : 0;
    control.GraphicsStream(n);
    return 0;
}
