/*
 * Checked access to the value a Variant holds. Type names the alternative stored in `v_`, and the
 * accessors test it before std::get, so a wrong type raises the runtime's own TypeMismatch, not a
 * standard library exception. TryNumber is the shared way to a number, used by CDbl and by the
 * equality test.
 */
#include "DuzezEvivaDiroduv/runtime/Variant.h"

namespace DuzezEvivaDiroduv {

// Must list the same types as TryNumber; a string is not numeric here even where CDbl could parse
// it.
bool Variant::IsNumeric() const {
    switch (Type()) {
        case VarType::Boolean:
        case VarType::Integer:
        case VarType::Long:
        case VarType::Single:
        case VarType::Double: return true;
        default: return false;
    }
}

const VariantArray& Variant::Array() const {
    if (Type() != VarType::Array) Raise(ErrorNumber::TypeMismatch);
    return std::get<DeepBox<VariantArray>>(v_).get();
}

// The reference leads into this Variant's own box, so writes through it change the stored array in
// place.
VariantArray& Variant::Array() {
    if (Type() != VarType::Array) Raise(ErrorNumber::TypeMismatch);
    return std::get<DeepBox<VariantArray>>(v_).get();
}

const SingleArray& Variant::Singles() const {
    if (Type() != VarType::SingleArray) Raise(ErrorNumber::TypeMismatch);
    return std::get<DeepBox<SingleArray>>(v_).get();
}

SingleArray& Variant::Singles() {
    if (Type() != VarType::SingleArray) Raise(ErrorNumber::TypeMismatch);
    return std::get<DeepBox<SingleArray>>(v_).get();
}

const platform::FontRef& Variant::Font() const {
    if (Type() != VarType::Object) Raise(ErrorNumber::TypeMismatch);
    const auto& f = std::get<platform::FontRef>(v_);
    // An Object may hold no font, which is a different error from holding another type.
    if (!f) Raise(ErrorNumber::ObjectNotSet);
    return f;
}

bool Variant::TryNumber(double& out) const {
    switch (Type()) {
        case VarType::Double: out = std::get<double>(v_); return true;
        case VarType::Single: out = std::get<float>(v_); return true;
        case VarType::Long: out = std::get<int32_t>(v_); return true;
        case VarType::Integer: out = std::get<int16_t>(v_); return true;
        // True is -1, a number with all bits set as an integer, so CDbl of True is -1 as well.
        case VarType::Boolean: out = std::get<bool>(v_) ? -1.0 : 0.0; return true;
        default: return false;
    }
}

bool Variant::operator==(const Variant& o) const {
    // No conversion takes place: an Integer 1 and a Long 1 are unequal.
    if (Type() != o.Type()) return false;
    switch (Type()) {
        case VarType::Empty: return true;
        case VarType::Array: return Array() == o.Array();
        case VarType::SingleArray: return Singles() == o.Singles();
        case VarType::Object: return std::get<platform::FontRef>(v_) == std::get<platform::FontRef>(o.v_);
        case VarType::String: return AsString() == o.AsString();
        default: {
            double a = 0, b = 0;
            TryNumber(a);
            o.TryNumber(b);
            // Both sides are numbers of one type here, and a NaN is unequal even to itself.
            return a == b;
        }
    }
}

}  // namespace DuzezEvivaDiroduv
