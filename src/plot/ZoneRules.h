// Placeholder until the zone reader lands: UTC only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace DuzezEvivaDiroduv {

class ZoneRules {
public:
    static ZoneRules Utc() { return ZoneRules(); }
    static std::optional<ZoneRules> Load(const std::string& name, std::string& error) {
        if (name == "UTC") return ZoneRules();
        error = "unknown time zone '" + name + "'";
        return std::nullopt;
    }
    int32_t OffsetAt(int64_t) const { return 0; }
    const std::string& Name() const { static const std::string n = "UTC"; return n; }
};

}  // namespace DuzezEvivaDiroduv
