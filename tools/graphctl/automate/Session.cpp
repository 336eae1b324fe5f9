/*
 * Runs a control instance on behalf of a host that sends one JSON request per line and reads one
 * JSON answer per line. HandleLine parses the text, Dispatch picks the request's kind, and
 * MemberRequest converts the arguments, invokes the member and fills the response. Exceptions
 * thrown on the way become an error answer. Events, prompts and property changes go out through
 * Emit while the request runs, so their lines come before its answer. Large RegisterData arrays
 * bypass the JSON parser by way of lifted_, which is set only during Dispatch.
 */
#include "Session.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <new>

#include "DuzezEvivaDiroduv/platform/PropertyTextFile.h"
#include "LiftedRows.h"
#include "NumberRows.h"
#include "shell/Dispatch.h"

namespace graphctl::automate {

using namespace DuzezEvivaDiroduv;

namespace {

// The source named in errors of the bridge itself, which carry the number -1; a RuntimeError
// brings its own number and source.
constexpr const char* kBridgeSource = "graphctl";

std::string ErrorJson(int64_t number, const std::string& source, const std::string& description) {
    return JsonObject()
        .Add("number", JsonInt(number))
        .Add("source", JsonString(source))
        .Add("description", JsonString(description))
        .Text();
}

bool Blank(const std::string& line) {
    // unsigned char because isspace is undefined for negative values, which a plain char may hold
    // for non-ASCII bytes.
    for (unsigned char c : line)
        if (!std::isspace(c)) return false;
    return true;
}

}  // namespace

// The sinks capture this, so a Session must stay at one address while they are in use.
Session::Session(std::ostream& out, const SessionOptions& options)
    : out_(out),
      site_(nullptr, options.width, options.height),
      prompts_([this](const std::string& l) { Emit(l); }, site_),
      events_([this](const std::string& l) { Emit(l); }) {
    site_.setPromptResponder(&prompts_);
    // Scripts address the pixels the host sees, whatever screen is about.
    site_.setDevicePixelRatio(1);
    CreateInstance(options.width, options.height, options.load);
    // Attached after the start-up instance exists: what creating and loading
    // it reports answers no request.
    site_.setPropertyChangedObserver(
        [this](const std::string& name) { Emit(JsonObject().Add("changed", JsonString(name)).Text()); });
}

Session::~Session() {
    // Taken apart in order: no change lines from here on, then the reporter lets go of the control
    // before it is destroyed. The prompt responder stays until the control is gone.
    site_.setPropertyChangedObserver(nullptr);
    events_.SetControl(nullptr);
    control_.reset();
    site_.setPromptResponder(nullptr);
}

void Session::Emit(const std::string& line) {
    out_ << line << '\n';
    // Flushed line by line, so the host can read a notification while the request is still
    // running.
    out_.flush();
}

ControlCore& Session::Control() {
    // Empty when the ControlCore constructor threw in CreateInstance, which drops the old instance
    // first. A throw while loading the file leaves the new instance in place.
    if (!control_) throw RequestError("there is no control instance: the last \"new\" failed");
    return *control_;
}

void Session::CreateInstance(float width, float height, const std::optional<std::string>& load) {
    // The old control must be gone before the site is reset and handed to its successor, and the
    // reporter must not point to it in between.
    events_.SetControl(nullptr);
    control_.reset();
    site_.reset(width, height);
    control_ = std::make_unique<ControlCore>(site_);
    control_->SetEventSink(&events_);
    events_.SetControl(control_.get());
    if (load) {
        platform::PropertyTextFile bag = platform::PropertyTextFile::Load(*load);
        control_->UserControl_ReadProperties(bag);
    }
}

namespace {
QJsonDocument ParseRequest(std::string_view line, QJsonParseError& error) {
    // The view is not null-terminated at its end, so the length is passed along.
    return QJsonDocument::fromJson(QByteArray(line.data(), static_cast<qsizetype>(line.size())), &error);
}
}  // namespace

bool Session::CallsRegisterData(const QJsonObject& request) const {
    // A second kind makes the request invalid; answering false sends the full line to Dispatch,
    // which reports it.
    for (const char* other : {"get", "let", "set", "host"})
        if (request.contains(other)) return false;
    const QJsonValue name = request.value("call");
    if (!name.isString()) return false;
    // Resolved as MemberRequest resolves it, so both agree on which spellings of the name count.
    const MemberInfo* member = ResolveMember(name.toString().toStdString(), MemberKind::Method);
    return member && member->name == "RegisterData";
}

void Session::HandleLine(const std::string& rawLine) {
    // A blank line gets no answer at all.
    if (Blank(rawLine)) return;
    std::string_view line = rawLine;
    // Drops the carriage return of a CRLF line end.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    JsonObject response;
    std::optional<std::string> id;
    std::string error;
    try {
        // RegisterData's rows straight from the text; the parser takes the rest,
        // or the whole line where the rest is no such call.
        std::optional<LiftedRows> lifted = LiftRows(line);
        QJsonParseError parseError{};
        QJsonDocument doc;
        if (lifted) {
            doc = ParseRequest(lifted->rest, parseError);
            // Rows under "args" of another request, say a "get", must arrive as ordinary values. A
            // rest that fails to parse is dropped as well, so the offset in the error message
            // counts in the line the host sent.
            if (!doc.isObject() || !CallsRegisterData(doc.object())) lifted.reset();
        }
        if (!lifted) doc = ParseRequest(line, parseError);
        if (doc.isNull())
            throw RequestError("not valid JSON: " + parseError.errorString().toStdString() + " at offset " +
                               std::to_string(parseError.offset));
        if (!doc.isObject()) throw RequestError("a request must be a JSON object");
        const QJsonObject request = doc.object();
        // Read before Dispatch, so that an error answer carries the id too.
        if (request.contains("id")) id = JsonEcho(request.value("id"));
        lifted_ = lifted ? &*lifted : nullptr;
        Dispatch(request, response);
        lifted_ = nullptr;
    } catch (const RequestError& e) {
        error = ErrorJson(-1, kBridgeSource, e.what());
    } catch (const RuntimeError& e) {
        error = ErrorJson(e.Number(), e.Source(), e.Description());
    } catch (const std::bad_alloc&) {
        // bad_alloc is itself a std::exception, so its handler has to stand before the general
        // one.
        error = ErrorJson(ErrorNumber::OutOfMemory, kErrorSource, StandardMessage(ErrorNumber::OutOfMemory));
    } catch (const std::exception& e) {
        error = ErrorJson(-1, kBridgeSource, std::string("the request failed: ") + e.what());
    } catch (...) {
        error = ErrorJson(-1, kBridgeSource, "the request failed for an unknown reason");
    }

    // A throw skips the reset above, and by now the rows it pointed to are destroyed.
    lifted_ = nullptr;
    JsonObject answer;
    answer.Add("ok", JsonBool(error.empty()));
    if (id) answer.Add("id", *id);
    // On failure whatever Dispatch had already put into the response is left out.
    if (error.empty()) answer.Append(std::move(response));
    else answer.Add("error", error);
    // Written as it is made: an echo of a large array is not copied once more.
    answer.Write(out_);
    out_ << '\n';
    out_.flush();
}

// Answers a line without parsing it, hence without an id.
void Session::RejectLine(const std::string& why) {
    JsonObject answer;
    answer.Add("ok", JsonBool(false));
    answer.Add("error", ErrorJson(-1, kBridgeSource, why));
    Emit(answer.Text());
}

void Session::Dispatch(const QJsonObject& request, JsonObject& response) {
    static const std::pair<const char*, std::optional<MemberKind>> kinds[] = {
        {"get", MemberKind::Get}, {"let", MemberKind::Let}, {"set", MemberKind::Set},
        {"call", MemberKind::Method}, {"host", std::nullopt}};
    const char* found = nullptr;
    std::optional<MemberKind> kind;
    // Goes through all the kinds instead of stopping at the first, to catch a request with two:
    // "get" beside "call" is refused with both names.
    for (const auto& [key, k] : kinds) {
        if (!request.contains(key)) continue;
        if (found) throw RequestError(std::string("a request has one kind, not both \"") + found + "\" and \"" + key + "\"");
        found = key;
        kind = k;
    }
    if (!found) throw RequestError("not a request: it needs one of \"get\", \"let\", \"set\", \"call\" or \"host\"");
    if (kind) MemberRequest(*kind, found, request, response);
    else HostRequest(request, response);
}

void Session::MemberRequest(MemberKind kind, const QString& key, const QJsonObject& request, JsonObject& response) {
    const QJsonValue nameValue = request.value(key);
    if (!nameValue.isString()) throw RequestError("\"" + key.toStdString() + "\" must name a member");
    const std::string name = nameValue.toString().toStdString();

    QJsonArray given;
    if (request.contains("args")) {
        if (!request.value("args").isArray()) throw RequestError("\"args\" must be a list");
        given = request.value("args").toArray();
    }
    const bool assigns = kind == MemberKind::Let || kind == MemberKind::Set;
    if (assigns && !request.contains("value"))
        throw RequestError("a \"" + key.toStdString() + "\" request needs a \"value\"");

    const MemberInfo* member = ResolveMember(name, kind);
    if (!member) Raise(ErrorNumber::NotSupported);

    // The data array as doubles, when it holds nothing but numbers and nulls.
    if (member->name == "RegisterData" && given.size() == 1 && !assigns) {
        // Must come before the other forms: given[0] is then only the null that stands in for the
        // rows.
        if (lifted_) {
            Control().RegisterData(lifted_->rows.Rows());
            // Added only after RegisterData has returned; the echo can be moved because it serves
            // this one answer.
            response.Add("args", std::move(lifted_->echo));
            return;
        }
        // Reached by arrays that LiftRows declined but the parser could read, such as those in a
        // request with an escaped key.
        if (const std::optional<NumberRows> rows = NumberRows::From(given[0])) {
            Control().RegisterData(rows->Rows());
            response.Add("args", JsonList({JsonEcho(given[0])}));
            return;
        }
    }

    DispatchArgs args;
    for (const QJsonValue& v : given) {
        // A missing argument keeps its place as an empty optional, so args and given share their
        // indexes.
        if (IsMissing(v)) args.emplace_back(std::nullopt);
        else args.emplace_back(FromJson(v, fonts_));
    }
    const Variant value = assigns ? FromJson(request.value("value"), fonts_) : Variant();

    InvokeOutcome outcome = Invoke(Control(), name, kind, args, value);

    if (member->kind == MemberKind::Get)
        response.Add("value", ToJson(outcome.value, member->type == ValueType::Variant));
    // A member without parameters gets no "args" in its answer, even if the request had some.
    if (!member->params.empty()) {
        std::vector<std::string> echo;
        for (qsizetype i = 0; i < given.size(); ++i) {
            const size_t k = static_cast<size_t>(i);
            // An argument the call wrote to is echoed with its new value, the others as the
            // request gave them. A missing one has no Variant to convert, so it too is echoed from
            // the request.
            echo.push_back(outcome.written[k] && args[k] ? ToJson(*args[k], false) : JsonEcho(given[i]));
        }
        response.Add("args", JsonList(echo));
    }
}

}  // namespace graphctl::automate
