// Answers the control's prompts for a caller that names the output itself
// (graphctl render, ChartWidget, the Python module): the save dialog gets
// the path, the landscape question the caller's answer, message boxes OK.
// The messages are kept, so the caller can tell a menu command that ended
// with its success message from one that failed, and why.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "QtControlSite.h"

namespace DuzezEvivaDiroduv::qt {

class OutputPrompts : public PromptResponder {
public:
    std::optional<std::string> path;  // the save dialog's answer
    bool landscape = false;           // the print's orientation question
    std::vector<std::string> messages;

    platform::MsgBoxResult AnswerMsgBox(const std::string& text, platform::MsgBoxButtons b) override {
        messages.push_back(text);
        if (b == platform::MsgBoxButtons::YesNo) return landscape ? platform::MsgBoxResult::Yes : platform::MsgBoxResult::No;
        return platform::MsgBoxResult::OK;
    }
    std::optional<std::string> AnswerSaveDialog(const platform::SaveFileRequest&) override { return path; }
    std::optional<platform::MenuId> AnswerMenu() override { return std::nullopt; }

    // Runs a command and whether it ended with `success`; otherwise `why`
    // holds the last message it showed (or says that it showed none).
    bool Ran(const std::function<void()>& command, const std::string& success, std::string& why) {
        messages.clear();
        command();
        if (!messages.empty() && messages.back() == success) return true;
        why = messages.empty() ? "nothing was written" : messages.back();
        return false;
    }
};

}  // namespace DuzezEvivaDiroduv::qt
