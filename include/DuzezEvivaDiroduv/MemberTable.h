// The control's automation interface as data: every member in interface
// order with its kind, dispatch id and parameters, and the events with their
// dispatch ids. Late-bound callers (the automation bridge, scripting hosts)
// find members here by name and convert their arguments from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DuzezEvivaDiroduv/runtime/Variant.h"

namespace DuzezEvivaDiroduv {

enum class MemberKind { Get, Let, Set, Method };

// The declared type of a parameter or property value. Colours and the
// enumerations travel as Longs but keep their own names for listings.
enum class ValueType {
    Long,
    Integer,
    Single,
    Double,
    Boolean,
    String,
    Variant,
    Font,
    Colour,
    ChartTypes,
    AxisTypes,
    BackStyleTypes,
    BorderStyleTypes,
    ZoomXTypes,
    ZoomYTypes,
    SingleArray,   // array of Single
    VariantArray,  // array of Variant
};

struct ParamInfo {
    std::string name;
    ValueType type;
    bool byRef = true;
    bool optional = false;
    Variant defaultValue;  // for optional parameters
};

struct MemberInfo {
    std::string name;
    MemberKind kind;
    int32_t dispid;
    std::vector<ParamInfo> params;  // named parameters, without the value of a Let or Set
    std::optional<ValueType> type;  // a property's type (Get result, Let/Set value)
};

struct EventParam {
    std::string name;
    ValueType type;
};

struct EventInfo {
    std::string name;
    int32_t dispid;
    std::vector<EventParam> params;
};

// The members in interface order (115 entries), then the control's own
// members beyond the interface, each with a dispatch id of its own.
const std::vector<MemberInfo>& Members();
// How many of Members() belong to the interface itself.
inline constexpr size_t kInterfaceMemberCount = 115;
// The events in interface order.
const std::vector<EventInfo>& Events();

// The entry of that name (compared without regard to case) and kind, or null.
const MemberInfo* FindMember(const std::string& name, MemberKind kind);

const char* KindName(MemberKind kind);   // "get", "let", "set", "method"
const char* TypeName(ValueType type);    // the interface's spelling: "Long", "colour", "array of Single"

// Compares two member names as automation does (ASCII case folded).
bool SameMemberName(const std::string& a, const std::string& b);

}  // namespace DuzezEvivaDiroduv
