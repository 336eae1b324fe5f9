/*
 * Converts JSON request values into Variants and Variants into JSON text. FromJson picks a
 * conversion by JSON type and hands lists and objects to helpers, which call FromJson again for
 * the elements of an array, so elements may themselves be arrays or fonts. ToJson recurses the
 * same way in the other direction. A list's shape is checked in full before its array is built,
 * and input that does not fit ends in a RequestError. The caller's font table is passed down
 * through the calls and only read.
 */
#include "ValueMapping.h"

#include <QJsonArray>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "JsonText.h"

namespace graphctl::automate {

using namespace DuzezEvivaDiroduv;

namespace {

// JSON has no literal for NaN or the infinities, so these three exact strings stand for them.
// Other strings are refused, even ones that look like numbers, such as "1.5".
double NumberOf(const QJsonValue& v, const char* what) {
    if (v.isDouble()) return v.toDouble();
    if (v.isString()) {
        const QString s = v.toString();
        if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<double>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    throw RequestError(std::string("the value of \"") + what + "\" must be a number");
}

// The caller must have checked the key: whatever is not I2, I4 or R4 becomes a Double here.
Variant TypedNumber(const QString& key, const QJsonValue& v) {
    const std::string k = key.toStdString();
    // The whole-number types take only JSON numbers; the strings NumberOf accepts for NaN and the
    // infinities are refused for them.
    if (key == "I2" || key == "I4") {
        if (!v.isDouble()) throw RequestError("the value of \"" + k + "\" must be a number");
        const double d = v.toDouble();
        return key == "I2" ? Variant::Integer(ToInteger(d)) : Variant::Long(ToLong(d));
    }
    const double d = NumberOf(v, k.c_str());
    return key == "R4" ? Variant::Single(ToSingle(d)) : Variant::Double(d);
}

int32_t BoundOf(const QJsonValue& v) {
    if (!v.isDouble()) throw RequestError("\"lbound\" must hold whole numbers");
    const double d = v.toDouble();
    // The range is tested before the cast, because converting a double outside int32_t is
    // undefined. -3 passes, 1.5 and 3000000000 are refused.
    if (d != std::floor(d) || d < INT32_MIN || d > INT32_MAX) throw RequestError("\"lbound\" must hold whole numbers");
    return static_cast<int32_t>(d);
}

// The extent of each dimension of nested lists `depth` levels deep; refuses ragged ones.
std::vector<int64_t> ShapeOf(const QJsonValue& items, size_t depth) {
    std::vector<int64_t> shape;
    QJsonValue level = items;
    // Walks down the first element of each level only: [[1,2,3],[4,5,6]] at depth 2 gives {2, 3}.
    // The check below compares the remaining lists with this shape.
    for (size_t d = 0; d < depth; ++d) {
        if (!level.isArray()) throw RequestError("\"items\" must be nested lists as deep as \"lbound\" is long");
        const QJsonArray a = level.toArray();
        shape.push_back(a.size());
        // An empty list has no first element, so another empty list takes its place and the deeper
        // dimensions get length 0: [] at depth 2 gives {0, 0}.
        level = a.isEmpty() ? QJsonValue(QJsonArray()) : a.first();
    }
    // Every list of a level must have that level's length.
    std::function<void(const QJsonValue&, size_t)> check = [&](const QJsonValue& v, size_t d) {
        // At full depth the value is an element, and a list found there is left for FromJson to
        // convert.
        if (d == depth) return;
        // [[1,2],[3]] at depth 2 has the shape {2, 2} and fails here on its second list.
        if (!v.isArray() || v.toArray().size() != shape[d])
            throw RequestError("the lists of \"items\" must all have the same length at each level");
        for (const QJsonValue& e : v.toArray()) check(e, d + 1);
    };
    check(items, 0);
    return shape;
}

VariantArray ArrayFrom(const QJsonValue& items, const std::vector<int32_t>& lower, const FontTable& fonts) {
    const std::vector<int64_t> shape = ShapeOf(items, lower.size());
    std::vector<Bound> bounds;
    for (size_t d = 0; d < lower.size(); ++d) {
        // Worked in 64 bits so that the sum cannot overflow before the check. Lower bound 1 with
        // three items gives upper bound 3; lower bound 0 with an empty list gives -1.
        const int64_t upper = static_cast<int64_t>(lower[d]) + shape[d] - 1;
        if (upper > INT32_MAX) throw RequestError("the array's upper bound is beyond the 32-bit range");
        bounds.push_back(Bound{lower[d], static_cast<int32_t>(upper)});
    }
    VariantArray out(bounds);
    int64_t next = 0;  // elements arrive in storage order: last index fastest
    std::function<void(const QJsonValue&, size_t)> fill = [&](const QJsonValue& v, size_t d) {
        if (d == lower.size()) {
            // ShapeOf has matched every list to the bounds, so the running index takes one step
            // per element: [[1,2],[3,4]] is stored as 1, 2, 3, 4.
            out.storage()[static_cast<size_t>(next++)] = FromJson(v, fonts);
            return;
        }
        for (const QJsonValue& e : v.toArray()) fill(e, d + 1);
    };
    fill(items, 0);
    return out;
}

Variant FromList(const QJsonArray& list, const FontTable& fonts) {
    // A bare list becomes two-dimensional only when it holds nothing but lists of one length.
    // [[1,2],[3,4]] gives a 2 by 2 array, while [[1,2],[3]] gives one dimension whose two elements
    // are arrays. An empty list stays one-dimensional.
    bool rectangular = !list.isEmpty();
    for (const QJsonValue& e : list)
        if (!e.isArray() || e.toArray().size() != list.first().toArray().size()) rectangular = false;
    return Variant(ArrayFrom(list, rectangular ? std::vector<int32_t>{0, 0} : std::vector<int32_t>{0}, fonts));
}

Variant FromObject(const QJsonObject& o, const FontTable& fonts) {
    // The one-key forms count only when the key stands alone: {"I2": 1, "x": 2} drops through to
    // the error at the end.
    if (o.size() == 1) {
        const QString key = o.begin().key();
        if (key == "I2" || key == "I4" || key == "R4" || key == "R8") return TypedNumber(key, o.begin().value());
        if (key == "font") {
            if (!o.value("font").isObject()) throw RequestError("\"font\" must be an object of font attributes");
            // Attributes the request leaves out keep the values of a default FontObject.
            platform::FontObject f;
            ApplyFontAttributes(f, o.value("font").toObject());
            return Variant(platform::MakeFont(f));
        }
        if (key == "fontref") {
            const QJsonValue name = o.value("fontref");
            if (!name.isString()) throw RequestError("\"fontref\" must name a font");
            auto it = fonts.find(name.toString().toStdString());
            if (it == fonts.end())
                throw RequestError("no font named \"" + name.toString().toStdString() + "\" was created with {\"host\": \"font\"}");
            // The table's own reference is used here, where "font" builds a font from attributes.
            return Variant(it->second);
        }
        // Raised when the placeholder turns up where a real value is being converted, for instance
        // inside a list.
        if (key == "missing") throw RequestError("{\"missing\": true} stands only for a parameter");
    }
    if (o.contains("lbound")) {
        if (!o.contains("items") || o.size() != 2) throw RequestError("an array with bounds needs exactly \"lbound\" and \"items\"");
        std::vector<int32_t> lower;
        const QJsonValue lb = o.value("lbound");
        if (lb.isArray()) {
            for (const QJsonValue& e : lb.toArray()) lower.push_back(BoundOf(e));
        } else {
            // A lone number is short for one dimension: {"lbound": 1, "items": [5, 6]} runs from 1
            // to 2.
            lower.push_back(BoundOf(lb));
        }
        // Without a dimension ArrayFrom would take the whole of "items" for a single element.
        if (lower.empty()) throw RequestError("\"lbound\" must name at least one dimension");
        if (lower.size() > 60) throw RequestError("an array may have at most 60 dimensions");
        return Variant(ArrayFrom(o.value("items"), lower, fonts));
    }
    throw RequestError("unrecognised value object " + JsonEcho(o));
}

// Nested lists over the array's dimensions, last index fastest; the lbound
// form when any lower bound is not 0.
template <class A, class F>
std::string ArrayJson(const A& a, F element) {
    const auto& bounds = a.Bounds();
    // level(0) reads bounds[0], so an array without dimensions has to return first.
    if (bounds.empty()) return "[]";
    // Shared by all the nested calls, so storage is read straight through. For 2 by 3 elements the
    // first inner list takes 0 to 2 and the second 3 to 5.
    int64_t next = 0;
    std::function<std::string(size_t)> level = [&](size_t d) -> std::string {
        std::vector<std::string> items;
        for (int64_t i = 0; i < bounds[d].count(); ++i)
            items.push_back(d + 1 == bounds.size() ? element(a.storage()[static_cast<size_t>(next++)]) : level(d + 1));
        return JsonList(items);
    };
    const std::string nested = level(0);
    // FromList gives a plain list lower bounds of 0, so other bounds would be lost without the
    // "lbound" form.
    bool zero = true;
    for (const Bound& b : bounds) zero = zero && b.lower == 0;
    if (zero) return nested;
    std::vector<std::string> lower;
    for (const Bound& b : bounds) lower.push_back(JsonInt(b.lower));
    return JsonObject().Add("lbound", JsonList(lower)).Add("items", nested).Text();
}

std::string Tagged(const char* tag, std::string number) { return JsonObject().Add(tag, std::move(number)).Text(); }

}  // namespace

// Only exactly {"missing": true} counts; a false value or a second key makes it an ordinary
// object.
bool IsMissing(const QJsonValue& v) {
    return v.isObject() && v.toObject().size() == 1 && v.toObject().value("missing") == QJsonValue(true);
}

Variant FromJson(const QJsonValue& v, const FontTable& fonts) {
    switch (v.type()) {
        case QJsonValue::Null:
        case QJsonValue::Undefined: return Variant();
        case QJsonValue::Bool: return Variant::Boolean(v.toBool());
        // A bare number becomes a Double even when it is whole; the narrower types need the tagged
        // form, such as {"I2": 5}.
        case QJsonValue::Double: return Variant::Double(v.toDouble());
        case QJsonValue::String: return Variant(v.toString().toStdString());
        case QJsonValue::Array: return FromList(v.toArray(), fonts);
        case QJsonValue::Object: return FromObject(v.toObject(), fonts);
    }
    return Variant();
}

// The result has the form FromObject reads under "font", and an empty reference gives null.
std::string FontJson(const platform::FontRef& f) {
    if (!f) return "null";
    JsonObject attrs;
    attrs.Add("Name", JsonString(f->Name))
        .Add("Size", JsonSingle(f->Size))
        .Add("Bold", JsonBool(f->Bold))
        .Add("Italic", JsonBool(f->Italic))
        .Add("Underline", JsonBool(f->Underline))
        .Add("Strikethrough", JsonBool(f->Strikethrough));
    return JsonObject().Add("font", attrs.Text()).Text();
}

// Tagging changes numbers only, since a plain number would be read back as a Double whatever its
// type was. The flag is passed on to array elements.
std::string ToJson(const Variant& v, bool typed) {
    switch (v.Type()) {
        case VarType::Empty: return "null";
        case VarType::Boolean: return JsonBool(v.AsBoolean());
        case VarType::Integer: return typed ? Tagged("I2", JsonInt(v.AsInteger())) : JsonInt(v.AsInteger());
        case VarType::Long: return typed ? Tagged("I4", JsonInt(v.AsLong())) : JsonInt(v.AsLong());
        case VarType::Single: return typed ? Tagged("R4", JsonSingle(v.AsSingle())) : JsonSingle(v.AsSingle());
        case VarType::Double: return typed ? Tagged("R8", JsonDouble(v.AsDouble())) : JsonDouble(v.AsDouble());
        case VarType::String: return JsonString(v.AsString());
        case VarType::Array:
            return ArrayJson(v.Array(), [typed](const Variant& e) { return ToJson(e, typed); });
        case VarType::SingleArray:
            // These elements are bare floats and not Variants, so the tag is added here and not by
            // ToJson.
            return ArrayJson(v.Singles(), [typed](float x) {
                return typed ? Tagged("R4", JsonSingle(x)) : JsonSingle(x);
            });
        case VarType::Object: return FontJson(v.Font());
    }
    return "null";
}

void ApplyFontAttributes(platform::FontObject& font, const QJsonObject& attrs) {
    auto flag = [&](const char* key, bool& target) {
        // An attribute that is not named keeps the font's present value, so a request can change
        // just one.
        if (!attrs.contains(key)) return;
        const QJsonValue v = attrs.value(key);
        if (v.isBool()) target = v.toBool();
        else if (v.isDouble()) target = v.toDouble() != 0;
        else throw RequestError(std::string("font attribute \"") + key + "\" must be true or false");
    };
    if (attrs.contains("Name")) {
        if (!attrs.value("Name").isString()) throw RequestError("font attribute \"Name\" must be a string");
        font.Name = attrs.value("Name").toString().toStdString();
    }
    if (attrs.contains("Size")) {
        const QJsonValue s = attrs.value("Size");
        // Written as !(x > 0) so that a NaN would fail as well; 2048 itself is accepted.
        if (!s.isDouble() || !(s.toDouble() > 0) || s.toDouble() > 2048)
            throw RequestError("font attribute \"Size\" must be a number of points above 0 and up to 2048");
        font.Size = static_cast<float>(s.toDouble());
    }
    flag("Bold", font.Bold);
    flag("Italic", font.Italic);
    flag("Underline", font.Underline);
    flag("Strikethrough", font.Strikethrough);
}

}  // namespace graphctl::automate
