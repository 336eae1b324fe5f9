// The run-time error that members raise to their callers: a number, the
// source that raised it and a description (the standard message of the
// number unless the raiser gives its own).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace DuzezEvivaDiroduv {

namespace ErrorNumber {
constexpr int32_t InvalidProcedureCall = 5;
constexpr int32_t Overflow = 6;
constexpr int32_t OutOfMemory = 7;
constexpr int32_t SubscriptOutOfRange = 9;
constexpr int32_t DivisionByZero = 11;
constexpr int32_t TypeMismatch = 13;
constexpr int32_t ObjectNotSet = 91;
constexpr int32_t InvalidPropertyValue = 380;
constexpr int32_t NotSupported = 438;
constexpr int32_t Plotting = 32007;
}  // namespace ErrorNumber

// The library's name, the default source of errors it raises.
inline constexpr const char* kErrorSource = "DuzezEvivaDiroduv";

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int32_t number, std::string source, std::string description);
    int32_t Number() const { return number_; }
    const std::string& Source() const { return source_; }
    const std::string& Description() const { return description_; }

private:
    int32_t number_;
    std::string source_;
    std::string description_;
};

// The platform's standard message for an error number ("Overflow", ...).
std::string StandardMessage(int32_t number);

[[noreturn]] void Raise(int32_t number);
[[noreturn]] void Raise(int32_t number, const std::string& source, const std::string& description);

}  // namespace DuzezEvivaDiroduv
