// The protocol's JSON output, written by hand so that every line has the
// same layout (", " and ": " separators, keys in a fixed order) and a Single
// is printed as the shortest text that reads back as the same Single.
#pragma once

#include <QJsonValue>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace graphctl::automate {

std::string JsonString(const std::string& text);  // quoted and escaped
std::string JsonSingle(float x);                   // NaN and infinities as strings
std::string JsonDouble(double x);
std::string JsonInt(int64_t x);
std::string JsonBool(bool b);
// A parsed request value written back in the protocol's layout (echoes, ids).
std::string JsonEcho(const QJsonValue& v);

// An object of already-written members, in the order added.
class JsonObject {
public:
    JsonObject& Add(const std::string& key, std::string jsonText);
    JsonObject& Append(const JsonObject& more);
    JsonObject& Append(JsonObject&& more);
    std::string Text() const;
    // The same text onto `out`, without building it first.
    void Write(std::ostream& out) const;

private:
    template <class Out>
    void WriteTo(Out& out) const;

    std::vector<std::pair<std::string, std::string>> members_;
};

std::string JsonList(const std::vector<std::string>& items);

}  // namespace graphctl::automate
