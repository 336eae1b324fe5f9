// The protocol's values: JSON to Variant for requests (typed numbers, arrays
// with their bounds, font objects) and Variant to JSON for responses, plain
// for values of a declared type and typed for Variants.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <map>
#include <stdexcept>
#include <string>

#include "DuzezEvivaDiroduv/runtime/Variant.h"

namespace graphctl::automate {

// A request that cannot be understood: reported with error number -1.
class RequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The shared font objects a session created with {"host": "font"}, by name.
using FontTable = std::map<std::string, DuzezEvivaDiroduv::platform::FontRef>;

// Raises RequestError for a value the protocol does not define, and the
// platform's errors (6) for a typed number that does not fit its type.
DuzezEvivaDiroduv::Variant FromJson(const QJsonValue& v, const FontTable& fonts);

// Whether a request value is the placeholder of a missing parameter.
bool IsMissing(const QJsonValue& v);

// plain: numbers as numbers; typed: {"I2": n}, {"I4": n}, {"R4": x}, {"R8": x}.
std::string ToJson(const DuzezEvivaDiroduv::Variant& v, bool typed);
std::string FontJson(const DuzezEvivaDiroduv::platform::FontRef& f);

// Sets the attributes a request names (Name, Size, Bold, Italic, Underline,
// Strikethrough); other keys are left to the caller.
void ApplyFontAttributes(DuzezEvivaDiroduv::platform::FontObject& font, const QJsonObject& attrs);

}  // namespace graphctl::automate
