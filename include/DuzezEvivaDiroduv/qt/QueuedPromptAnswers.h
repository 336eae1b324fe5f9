// Answers to the modal prompts that a host queues before the request that
// raises them, taken one per prompt in order. What a prompt answers when its
// queue is empty is each responder's own choice.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "QtControlSite.h"

namespace DuzezEvivaDiroduv::qt {

class QueuedPromptAnswers : public PromptResponder {
public:
    std::deque<platform::MsgBoxResult> msgboxAnswers;
    std::deque<std::optional<std::string>> dialogAnswers;     // nullopt: the dialog cancelled
    std::deque<std::optional<platform::MenuId>> menuAnswers;  // nullopt: the menu dismissed

protected:
    // Each takes the next answer off its queue; nullopt when none is queued
    // (and, for the dialog and the menu, when the queued answer is a cancel).
    std::optional<platform::MsgBoxResult> NextMsgBoxAnswer() { return TakeFront(msgboxAnswers); }
    std::optional<std::string> NextDialogAnswer() { return TakeFront(dialogAnswers).value_or(std::nullopt); }
    std::optional<platform::MenuId> NextMenuAnswer() { return TakeFront(menuAnswers).value_or(std::nullopt); }

private:
    template <class T>
    static std::optional<T> TakeFront(std::deque<T>& queue) {
        if (queue.empty()) return std::nullopt;
        std::optional<T> front(std::move(queue.front()));
        queue.pop_front();
        return front;
    }
};

}  // namespace DuzezEvivaDiroduv::qt
