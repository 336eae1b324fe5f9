/*
 * Plays a whole session through a child graphctl process: the requests go in as one text, the
 * output comes back line by line, and helpers pick out and parse the answers.
 */
#include "AutomateRun.h"

#include <QJsonDocument>
#include <chrono>

#include "support/ChildProcess.h"

namespace automatetest {

using namespace std::chrono_literals;

Transcript RunAutomate(const std::vector<std::string>& requests, const std::vector<std::string>& options) {
    std::vector<std::string> argv = {DED_GRAPHCTL, "automate"};
    argv.insert(argv.end(), options.begin(), options.end());
    testsupport::ChildProcess child(argv, {{"QT_QPA_PLATFORM", "offscreen"}});
    std::string input;
    for (const std::string& r : requests) input += r + "\n";
    child.Write(input);
    // End of input tells the child that no request follows, so it can finish.
    child.CloseInput();
    Transcript t;
    while (auto line = child.ReadLine(60s)) t.lines.push_back(*line);
    t.status = child.Wait(60s);
    return t;
}

std::vector<std::string> Responses(const Transcript& t) {
    std::vector<std::string> out;
    // Only this exact prefix, space included, marks a response; events and prompts drop out.
    for (const std::string& l : t.lines)
        if (l.rfind("{\"ok\": ", 0) == 0) out.push_back(l);
    return out;
}

QJsonObject Parse(const std::string& line) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
}

}  // namespace automatetest
