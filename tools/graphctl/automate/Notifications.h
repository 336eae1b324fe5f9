// What the control does to its host while a request runs, reported as
// notification lines the moment it happens: events raised to the host, and
// the modal prompts, answered from queues the host fills in advance.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DuzezEvivaDiroduv/GraphControlEvents.h"
#include "model/ControlCore.h"
#include "QtControlSite.h"
#include "QueuedPromptAnswers.h"

namespace graphctl::automate {

using LineSink = std::function<void(const std::string&)>;

class EventReporter : public DuzezEvivaDiroduv::GraphControlEvents {
public:
    explicit EventReporter(LineSink sink) : sink_(std::move(sink)) {}
    void Click() override;
    void DblClick() override;
    void KeyDown(int16_t& KeyCode, int16_t& Shift) override;
    void KeyPress(int16_t& KeyAscii) override;
    void KeyUp(int16_t& KeyCode, int16_t& Shift) override;
    void MouseDown(int16_t& Button, int16_t& Shift, float& x, float& y) override;
    void MouseMove(int16_t& Button, int16_t& Shift, float& x, float& y, int32_t& inview, float& xp,
                   float& yp) override;
    void MouseUp(int16_t& Button, int16_t& Shift, float& x, float& y) override;
    void PointSelected(int32_t& Group, int32_t& Series, int32_t& DataPoint) override;
    void PolygonSelected(int32_t& iPoly, float& xpoly, float& ypoly) override;
    void ZoomChanged() override;
    void PointHovered(int32_t& Group, int32_t& Series, int32_t& DataPoint, float& x, float& y) override;
    // The control whose Time axes the reports give times for.
    void SetControl(const DuzezEvivaDiroduv::ControlCore* control) { control_ = control; }

private:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    void Emit(const char* name, const std::vector<std::string>& args, const Fields& extra = {});
    // Beside the numbers: on a Time axis the exact value and its ISO 8601 text.
    Fields TimeFields(double x, double y) const;
    Fields PointTimes(int32_t group, int32_t series, int32_t point) const;
    LineSink sink_;
    const DuzezEvivaDiroduv::ControlCore* control_ = nullptr;
};

class ScriptedPrompts : public DuzezEvivaDiroduv::qt::QueuedPromptAnswers {
public:
    ScriptedPrompts(LineSink sink, DuzezEvivaDiroduv::qt::QtControlSite& site)
        : sink_(std::move(sink)), site_(site) {}

    DuzezEvivaDiroduv::platform::MsgBoxResult AnswerMsgBox(const std::string& text,
                                                           DuzezEvivaDiroduv::platform::MsgBoxButtons b) override;
    std::optional<std::string> AnswerSaveDialog(const DuzezEvivaDiroduv::platform::SaveFileRequest& r) override;
    std::optional<DuzezEvivaDiroduv::platform::MenuId> AnswerMenu() override;

private:
    LineSink sink_;
    DuzezEvivaDiroduv::qt::QtControlSite& site_;
};

// The menu items as the protocol names them, in menu order.
inline constexpr std::pair<const char*, DuzezEvivaDiroduv::platform::MenuId> kMenuItems[] = {
    {"mnuCopy", DuzezEvivaDiroduv::platform::MenuId::mnuCopy},
    {"mnuPrint", DuzezEvivaDiroduv::platform::MenuId::mnuPrint},
    {"mnuEMF", DuzezEvivaDiroduv::platform::MenuId::mnuEMF},
    {"mnuZoom", DuzezEvivaDiroduv::platform::MenuId::mnuZoom}};

}  // namespace graphctl::automate
