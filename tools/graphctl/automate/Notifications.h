// What the control does to its host while a request runs, reported as
// notification lines the moment it happens: events raised to the host, and
// the modal prompts, answered from queues the host fills in advance.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "DuzezEvivaDiroduv/GraphControlEvents.h"
#include "QtControlSite.h"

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

private:
    void Emit(const char* name, const std::vector<std::string>& args);
    LineSink sink_;
};

class ScriptedPrompts : public DuzezEvivaDiroduv::qt::PromptResponder {
public:
    ScriptedPrompts(LineSink sink, DuzezEvivaDiroduv::qt::QtControlSite& site)
        : sink_(std::move(sink)), site_(site) {}

    std::deque<DuzezEvivaDiroduv::platform::MsgBoxResult> msgboxAnswers;
    std::deque<std::optional<std::string>> dialogAnswers;
    std::deque<std::optional<DuzezEvivaDiroduv::platform::MenuId>> menuAnswers;

    DuzezEvivaDiroduv::platform::MsgBoxResult AnswerMsgBox(const std::string& text,
                                                           DuzezEvivaDiroduv::platform::MsgBoxButtons b) override;
    std::optional<std::string> AnswerSaveDialog(const DuzezEvivaDiroduv::platform::SaveFileRequest& r) override;
    std::optional<DuzezEvivaDiroduv::platform::MenuId> AnswerMenu() override;

private:
    LineSink sink_;
    DuzezEvivaDiroduv::qt::QtControlSite& site_;
};

// Menu item names and their ids, in menu order.
const char* MenuItemName(DuzezEvivaDiroduv::platform::MenuId id);
std::optional<DuzezEvivaDiroduv::platform::MenuId> MenuItemByName(const std::string& name);

}  // namespace graphctl::automate
