// Late-bound calls on a ControlCore: a member named at run time (without
// regard to case), its arguments as Variants converted to the declared types
// the way the automation platform converts them, defaults for optional
// parameters left out, and the values of by-reference parameters that the
// member wrote handed back to the caller.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/MemberTable.h"

namespace DuzezEvivaDiroduv {

// One argument as the caller gave it; nullopt stands for a parameter passed
// as missing. Trailing parameters may also simply be left out.
using DispatchArgs = std::vector<std::optional<Variant>>;

struct InvokeOutcome {
    Variant value;              // the Get result; Empty for Let, Set and methods
    std::vector<bool> written;  // per given argument: the member wrote a new value into it
};

// Invokes `name` of the given kind. A method may also be reached as a Get and
// a Get as a method, as automation callers combine the two. Raises
// RuntimeError: 438 for an unknown member, 449 for a required argument that
// is missing, 450 for too many arguments, 6 and 13 from conversions, and
// whatever the member raises. `value` is the new value of a Let or Set.
InvokeOutcome Invoke(ControlCore& control, const std::string& name, MemberKind kind,
                     DispatchArgs& args, const Variant& value = Variant());

// The entry Invoke would use, or null.
const MemberInfo* ResolveMember(const std::string& name, MemberKind kind);

// A value converted to a declared type (errors 6 and 13 as the platform gives them).
Variant ConvertToDeclared(ValueType type, const Variant& v);

}  // namespace DuzezEvivaDiroduv
