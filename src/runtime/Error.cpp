/*
 * Turns error numbers into RuntimeError exceptions. Both forms of Raise throw and never return,
 * which lets callers such as CDbl end on one without a return value. The short form takes its text
 * from StandardMessage and its source from kErrorSource; the long form passes on the caller's own.
 */
#include "DuzezEvivaDiroduv/runtime/Error.h"

namespace DuzezEvivaDiroduv {

// The base class is built first and copies `description` before the member moves from it, so both
// hold the full text.
RuntimeError::RuntimeError(int32_t number, std::string source, std::string description)
    : std::runtime_error(description), number_(number), source_(std::move(source)),
      description_(std::move(description)) {}

std::string StandardMessage(int32_t number) {
    switch (number) {
        case 3: return "Return without GoSub";
        case 5: return "Invalid procedure call or argument";
        case 6: return "Overflow";
        case 7: return "Out of memory";
        case 9: return "Subscript out of range";
        case 10: return "This array is fixed or temporarily locked";
        case 11: return "Division by zero";
        case 13: return "Type mismatch";
        case 28: return "Out of stack space";
        case 52: return "Bad file name or number";
        case 53: return "File not found";
        case 57: return "Device I/O error";
        case 68: return "Device unavailable";
        case 70: return "Permission denied";
        case 75: return "Path/File access error";
        case 76: return "Path not found";
        case 91: return "Object variable or With block variable not set";
        case 94: return "Invalid use of Null";
        case 321: return "Invalid file format";
        case 380: return "Invalid property value";
        case 424: return "Object required";
        case 438: return "Object doesn't support this property or method";
        case 449: return "Argument not optional";
        case 450: return "Wrong number of arguments or invalid property assignment";
        case 482: return "Printer error";
        // An unlisted number still gets a text, so a raised error is not left without a
        // description.
        default: return "Application-defined or object-defined error";
    }
}

void Raise(int32_t number) { throw RuntimeError(number, kErrorSource, StandardMessage(number)); }

void Raise(int32_t number, const std::string& source, const std::string& description) {
    throw RuntimeError(number, source, description);
}

}  // namespace DuzezEvivaDiroduv
