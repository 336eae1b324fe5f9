// The container's design-time property store: named values, names compared
// without regard to case; a read of an absent name returns the given default.
#pragma once

#include <optional>
#include <string>

#include "DuzezEvivaDiroduv/runtime/Variant.h"

namespace DuzezEvivaDiroduv::platform {

class PropertyBag {
public:
    virtual ~PropertyBag() = default;
    virtual Variant ReadProperty(const std::string& name, const Variant& defaultValue) = 0;
    // Entries the control saves beyond its original settings: a store written
    // without them simply lacks them, so an absent name is the default, also
    // in a store whose end was lost (the control writes these entries ahead of
    // the others, so a store that still holds the others holds them whole).
    virtual Variant ReadAddedProperty(const std::string& name, const Variant& defaultValue) {
        return ReadProperty(name, defaultValue);
    }
    // A value equal to its default need not be stored.
    virtual void WriteProperty(const std::string& name, const Variant& value,
                               const std::optional<Variant>& defaultValue) = 0;
};

}  // namespace DuzezEvivaDiroduv::platform
