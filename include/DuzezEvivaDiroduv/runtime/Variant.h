// The self-describing value of the automation interface. Arrays held in a
// Variant are values: copying the Variant copies the array with its bounds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "DuzezEvivaDiroduv/platform/FontObject.h"
#include "DuzezEvivaDiroduv/runtime/Array.h"

namespace DuzezEvivaDiroduv {

enum class VarType : uint8_t {
    Empty,
    Boolean,
    Integer,      // 16-bit
    Long,         // 32-bit
    Single,
    Double,
    String,
    Array,        // array of Variants
    SingleArray,  // array of Singles
    Object,       // a font object
};

class Variant;
using VariantArray = Array<Variant>;

// Holds a heap value and copies it deeply, so Variants keep value semantics.
template <class T>
class DeepBox {
public:
    DeepBox() : p_(std::make_unique<T>()) {}
    explicit DeepBox(T v) : p_(std::make_unique<T>(std::move(v))) {}
    DeepBox(const DeepBox& o) : p_(std::make_unique<T>(*o.p_)) {}
    DeepBox(DeepBox&&) noexcept = default;
    DeepBox& operator=(const DeepBox& o) {
        if (this != &o) p_ = std::make_unique<T>(*o.p_);
        return *this;
    }
    DeepBox& operator=(DeepBox&&) noexcept = default;
    T& get() { return *p_; }
    const T& get() const { return *p_; }

private:
    std::unique_ptr<T> p_;
};

class Variant {
public:
    Variant() = default;
    Variant(double v) : v_(v) {}
    Variant(const char* s) : v_(std::string(s)) {}
    Variant(std::string s) : v_(std::move(s)) {}
    Variant(VariantArray a) : v_(DeepBox<VariantArray>(std::move(a))) {}
    Variant(SingleArray a) : v_(DeepBox<SingleArray>(std::move(a))) {}
    Variant(platform::FontRef f) : v_(std::move(f)) {}

    static Variant Boolean(bool b) { Variant v; v.v_ = b; return v; }
    static Variant Integer(int16_t i) { Variant v; v.v_ = i; return v; }
    static Variant Long(int32_t i) { Variant v; v.v_ = i; return v; }
    static Variant Single(float f) { Variant v; v.v_ = f; return v; }
    static Variant Double(double d) { return Variant(d); }

    VarType Type() const { return static_cast<VarType>(v_.index()); }
    bool IsEmpty() const { return Type() == VarType::Empty; }
    bool IsNumeric() const;  // Boolean, Integer, Long, Single or Double
    bool IsArray() const { return Type() == VarType::Array || Type() == VarType::SingleArray; }

    // Unchecked views of the stored alternative (the caller knows the type).
    bool AsBoolean() const { return std::get<bool>(v_); }
    int16_t AsInteger() const { return std::get<int16_t>(v_); }
    int32_t AsLong() const { return std::get<int32_t>(v_); }
    float AsSingle() const { return std::get<float>(v_); }
    double AsDouble() const { return std::get<double>(v_); }
    const std::string& AsString() const { return std::get<std::string>(v_); }

    // Checked access; a Variant of another type raises type mismatch (13).
    const VariantArray& Array() const;
    VariantArray& Array();
    const SingleArray& Singles() const;
    SingleArray& Singles();
    const platform::FontRef& Font() const;

    // Numeric value as a double when the Variant holds a number (fast path).
    bool TryNumber(double& out) const;

    bool operator==(const Variant& o) const;

private:
    std::variant<std::monostate, bool, int16_t, int32_t, float, double, std::string,
                 DeepBox<VariantArray>, DeepBox<SingleArray>, platform::FontRef>
        v_;
};

}  // namespace DuzezEvivaDiroduv
