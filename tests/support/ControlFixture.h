// A control on the Qt container with scripted prompts and recorders of
// what the host sees: events, property notifications, prompts.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/ControlCore.h"
#include "QtControlSite.h"
#include "QueuedPromptAnswers.h"

namespace DuzezEvivaDiroduv {

// Answers from queues; an empty queue answers as a user pressing Enter or
// Escape would: an OK box OK, a Yes/No box No, the dialog cancelled, the
// menu dismissed.
struct ScriptedPrompts : qt::QueuedPromptAnswers {
    std::vector<std::string> msgboxTexts;
    std::vector<platform::MsgBoxButtons> msgboxButtons;
    std::vector<platform::SaveFileRequest> dialogRequests;
    int menusOpened = 0;

    platform::MsgBoxResult AnswerMsgBox(const std::string& text, platform::MsgBoxButtons b) override;
    std::optional<std::string> AnswerSaveDialog(const platform::SaveFileRequest& r) override;
    std::optional<platform::MenuId> AnswerMenu() override;
};

// Each event as its name followed by its arguments, e.g. "PointSelected 1 2 3".
struct RecordedEvents : GraphControlEvents {
    std::vector<std::string> names;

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
};

// Shortest text that reads back as the same Single ("150", "2.5").
std::string SingleText(float v);

class ControlFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A new instance on a container restored to a new state, at that size.
    void Recreate(float wTwips = 4755, float hTwips = 3315);

public:
    qt::QtControlSite site;
    std::unique_ptr<ControlCore> control;
    ScriptedPrompts prompts;
    RecordedEvents events;
    std::vector<std::string> changed;  // PropertyChanged names, in order
};

}  // namespace DuzezEvivaDiroduv
