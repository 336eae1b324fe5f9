// One `graphctl automate` session: a control on the Qt container, driven by
// request lines. Every line gets exactly one response line, preceded by the
// notifications the request caused, in the order they happened; nothing a
// line holds can end the session.
#pragma once

#include <QJsonObject>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/MemberTable.h"
#include "HostDevices.h"
#include "JsonText.h"
#include "LiftedRows.h"
#include "Notifications.h"
#include "QtControlSite.h"
#include "ValueMapping.h"

namespace graphctl::automate {

struct SessionOptions {
    float width = 4755;   // twips, the designed size
    float height = 3315;
    std::optional<std::string> load;  // property file read after creation
};

class Session {
public:
    // Raises what creating or loading the first instance raised.
    Session(std::ostream& out, const SessionOptions& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Handles one input line (blank lines are skipped without a response).
    void HandleLine(const std::string& line);
    // Answers a line that was not read (too long) with an error.
    void RejectLine(const std::string& why);

private:
    void Emit(const std::string& line);
    // A "call" of RegisterData and no other kind of request.
    bool CallsRegisterData(const QJsonObject& request) const;
    void Dispatch(const QJsonObject& request, JsonObject& response);
    void MemberRequest(DuzezEvivaDiroduv::MemberKind kind, const QString& key, const QJsonObject& request,
                       JsonObject& response);
    DuzezEvivaDiroduv::ControlCore& Control();
    void CreateInstance(float width, float height, const std::optional<std::string>& load);

    // Host verbs (HostVerbs.cpp).
    void HostRequest(const QJsonObject& request, JsonObject& response);
    void VerbNew(const QJsonObject& r, JsonObject& out);
    void VerbSave(const QJsonObject& r, JsonObject& out);
    void VerbResize(const QJsonObject& r, JsonObject& out);
    void VerbMouse(const QJsonObject& r, JsonObject& out);
    void VerbKey(const QJsonObject& r, JsonObject& out);
    void VerbWheel(const QJsonObject& r, JsonObject& out);
    void VerbDrag(const QJsonObject& r, JsonObject& out);
    void VerbScroll(const QJsonObject& r, JsonObject& out);
    void VerbClick(const QJsonObject& r, JsonObject& out);
    void VerbMenu(const QJsonObject& r, JsonObject& out);
    void VerbAnswer(const QJsonObject& r, JsonObject& out);
    void VerbFont(const QJsonObject& r, JsonObject& out);
    void VerbMembers(const QJsonObject& r, JsonObject& out);
    void VerbControls(const QJsonObject& r, JsonObject& out);
    void VerbInspect(const QJsonObject& r, JsonObject& out);
    void VerbSnapshot(const QJsonObject& r, JsonObject& out);
    void VerbPixel(const QJsonObject& r, JsonObject& out);
    void VerbDc(const QJsonObject& r, JsonObject& out);
    void VerbDcLog(const QJsonObject& r, JsonObject& out);
    void VerbDcSave(const QJsonObject& r, JsonObject& out);
    void VerbPrinter(const QJsonObject& r, JsonObject& out);
    void VerbClipboard(const QJsonObject& r, JsonObject& out);
    void VerbCwd(const QJsonObject& r, JsonObject& out);
    void VerbChdir(const QJsonObject& r, JsonObject& out);

    std::ostream& out_;
    DuzezEvivaDiroduv::qt::QtControlSite site_;
    ScriptedPrompts prompts_;
    EventReporter events_;
    std::unique_ptr<DuzezEvivaDiroduv::ControlCore> control_;
    FontTable fonts_;
    HostDevices devices_;
    // RegisterData's rows read from the line being handled, if they were.
    LiftedRows* lifted_ = nullptr;
};

}  // namespace graphctl::automate
