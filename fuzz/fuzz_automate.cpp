// The automation protocol: every input line is a request to one session.
// Requests that name files or folders (saving, snapshots, the PDF printer,
// loading, changing folder, queued dialog answers) are left out, so that a
// run never writes where it should not; everything else is fair game.
#include <QJsonDocument>
#include <QJsonObject>

#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "automate/Session.h"

namespace {

bool TouchesFiles(const std::string& line) {
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
    for (const char* key : {"file", "load", "path"})
        if (o.contains(key)) return true;
    const QString verb = o.value("host").toString();
    for (const char* v : {"save", "snapshot", "dc-save", "printer", "chdir", "answer", "clipboard"})
        if (verb == v) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::StartOnce();
    std::ostringstream out;
    graphctl::automate::Session session(out, {});
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!TouchesFiles(line)) session.HandleLine(line);
    return 0;
}
