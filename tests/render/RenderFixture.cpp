/*
 * Runs a control against a recorder that stands in as its device context, and turns the recorder's
 * log into lines of text that tests can compare. SetUp fixes a one-to-one mapping, so logged
 * coordinates equal the drawn ones, and TearDown undoes the registration once the control is gone.
 */
#include "RenderFixture.h"

#include <algorithm>
#include <sstream>

namespace DuzezEvivaDiroduv::testing_render {

// Arguments keep the order they have in the log. A value that is neither a number nor a text must
// be a point list, as std::get throws on another type.
std::string OpText(const platform::LoggedOp& op) {
    std::ostringstream out;
    out << op.op;
    for (const auto& [name, value] : op.args) {
        out << ' ' << name << '=';
        if (auto i = std::get_if<int64_t>(&value.v)) out << *i;
        else if (auto s = std::get_if<std::string>(&value.v)) out << *s;
        else
            for (const auto& p : std::get<std::vector<platform::DevicePoint>>(value.v))
                out << '(' << p.x << ',' << p.y << ')';
    }
    return out.str();
}

void RenderFixture::SetUp() {
    control = std::make_unique<ControlCore>(site);
    handle = platform::DeviceContextRegistry::RegisterHost(&recorder);
    control->SetDrawDC(handle);
    // One device unit per twip, no offset, nothing clipped away.
    DeviceMapping& dev = control->dev;
    dev.DeviceScale = 1;
    dev.DeviceXOffset = dev.DeviceYOffset = 0;
    dev.DeviceLandscape = false;
    dev.ClipRect = Quad{0, -100000, 100000, -100000, 100000};
    dev.DefaultPenWidth = 1;
    dev.PenSpec = platform::LogPen{0, 1, 0, 0};
    // Tests then see only the operations they cause themselves.
    recorder.ClearLog();
}

void RenderFixture::TearDown() {
    // The control draws through the handle, so it goes before the handle does.
    control.reset();
    platform::DeviceContextRegistry::Unregister(handle);
}

std::vector<std::string> RenderFixture::Ops() const {
    std::vector<std::string> lines;
    for (const auto& op : recorder.Log()) lines.push_back(OpText(op));
    return lines;
}

std::vector<std::string> RenderFixture::Ops(const std::vector<std::string>& names) const {
    std::vector<std::string> lines;
    for (const auto& op : recorder.Log())
        if (std::find(names.begin(), names.end(), op.op) != names.end()) lines.push_back(OpText(op));
    return lines;
}

// The reference points into the recorder's log, so read it before drawing again.
const platform::LoggedOp& RenderFixture::Last(const std::string& name) const {
    const auto& log = recorder.Log();
    for (auto it = log.rbegin(); it != log.rend(); ++it)
        if (it->op == name) return *it;
    ADD_FAILURE() << "no " << name << " in the log";
    // ADD_FAILURE lets the test run on, so the caller still needs an object that outlives this
    // call.
    static const platform::LoggedOp none{};
    return none;
}

}  // namespace DuzezEvivaDiroduv::testing_render
