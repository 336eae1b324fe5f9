// Runs `graphctl automate` on a list of request lines and collects what it
// answers, as a host program would see it.
#pragma once

#include <QJsonObject>
#include <string>
#include <vector>

namespace automatetest {

struct Transcript {
    std::vector<std::string> lines;  // every line of standard output, in order
    int status = -1;                 // exit status
};

Transcript RunAutomate(const std::vector<std::string>& requests, const std::vector<std::string>& options = {});

// The response lines only (those with "ok"), one per request.
std::vector<std::string> Responses(const Transcript& t);
// The last line, parsed.
QJsonObject Parse(const std::string& line);

}  // namespace automatetest
