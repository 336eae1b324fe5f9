/*
 * Builds the protocol's JSON directly as text, so that member order and number format are decided
 * here. The small functions turn single values into finished JSON, and JsonList and JsonObject
 * join such pieces in the order given. Neither escapes nor checks the values it receives, so plain
 * text must pass through JsonString first. JsonEcho goes the other way round a request, turning a
 * parsed Qt value back into the same kind of text.
 */
#include "JsonText.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace graphctl::automate {

std::string JsonString(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    // Unsigned, so that UTF-8 bytes from 0x80 up are not negative and do not fall under the test
    // for control characters; they pass through unchanged.
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    static const char hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
}

namespace {
// Gives the fewest digits that read back as the same T, so the type matters: 0.1f is written as
// 0.1, but widened to double it would be 0.10000000149011612. JSON has no number for NaN or the
// infinities, so they become strings.
template <class T>
std::string Shortest(T x) {
    if (std::isnan(x)) return "\"NaN\"";
    if (std::isinf(x)) return x < 0 ? "\"-Infinity\"" : "\"Infinity\"";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, r.ptr);
}
}  // namespace

std::string JsonSingle(float x) { return Shortest(x); }
std::string JsonDouble(double x) { return Shortest(x); }
std::string JsonInt(int64_t x) { return std::to_string(x); }
std::string JsonBool(bool b) { return b ? "true" : "false"; }

std::string JsonEcho(const QJsonValue& v) {
    switch (v.type()) {
        case QJsonValue::Null:
        case QJsonValue::Undefined: return "null";
        case QJsonValue::Bool: return JsonBool(v.toBool());
        case QJsonValue::Double: {
            // Whole numbers stay exact beyond a double's 2^53 when Qt kept them as integers.
            const QVariant raw = v.toVariant();
            if (raw.typeId() == QMetaType::LongLong) return JsonInt(raw.toLongLong());
            return JsonDouble(v.toDouble());
        }
        case QJsonValue::String: return JsonString(v.toString().toStdString());
        case QJsonValue::Array: {
            std::vector<std::string> items;
            for (const QJsonValue& e : v.toArray()) items.push_back(JsonEcho(e));
            return JsonList(items);
        }
        case QJsonValue::Object: {
            // The parser keeps no key order; the protocol's own forms get the
            // order in which the protocol writes them, other keys follow.
            static const char* const kFirst[] = {"lbound", "items", "Name", "Size", "Bold",
                                                 "Italic", "Underline", "Strikethrough"};
            JsonObject o;
            const QJsonObject obj = v.toObject();
            // First pass, in the protocol's order: {"Size": 8, "Name": "A"} comes out with Name
            // before Size. The second pass must skip these keys, because Add would write them
            // twice.
            for (const char* key : kFirst)
                if (obj.contains(key)) o.Add(key, JsonEcho(obj.value(key)));
            for (auto it = obj.begin(); it != obj.end(); ++it) {
                const std::string key = it.key().toStdString();
                if (std::find(std::begin(kFirst), std::end(kFirst), key) == std::end(kFirst))
                    o.Add(key, JsonEcho(it.value()));
            }
            return o.Text();
        }
    }
    return "null";
}

// Keys are not compared with earlier ones, so adding a key again writes it a second time.
JsonObject& JsonObject::Add(const std::string& key, std::string jsonText) {
    members_.emplace_back(key, std::move(jsonText));
    return *this;
}

JsonObject& JsonObject::Append(const JsonObject& more) {
    members_.insert(members_.end(), more.members_.begin(), more.members_.end());
    return *this;
}

// Moves the strings instead of copying them; the source is left with hollow members and should not
// be written afterwards.
JsonObject& JsonObject::Append(JsonObject&& more) {
    for (auto& member : more.members_) members_.push_back(std::move(member));
    return *this;
}

// Shared by Text and Write, so both give the same bytes. Keys are escaped here, values are not.
template <class Out>
void JsonObject::WriteTo(Out& out) const {
    out << '{';
    for (size_t i = 0; i < members_.size(); ++i) {
        if (i) out << ", ";
        out << JsonString(members_[i].first) << ": " << members_[i].second;
    }
    out << '}';
}

namespace {
// A string that takes << as a stream does.
struct Appender {
    std::string text;
    template <class T>
    Appender& operator<<(const T& part) {
        text += part;
        return *this;
    }
};
}  // namespace

std::string JsonObject::Text() const {
    Appender out;
    WriteTo(out);
    // A member of a local object is not moved implicitly on return; without std::move the whole
    // text would be copied.
    return std::move(out.text);
}

void JsonObject::Write(std::ostream& out) const { WriteTo(out); }

// The items must already be JSON; an empty vector gives [].
std::string JsonList(const std::vector<std::string>& items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += ", ";
        out += items[i];
    }
    out += ']';
    return out;
}

}  // namespace graphctl::automate
