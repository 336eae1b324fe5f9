// The common shape of a persisted property write: store, then tell the
// container that its saved design-time value is stale.
#pragma once

#include "model/ControlCore.h"

namespace DuzezEvivaDiroduv {

template <class T, class V>
void StoreAndNotify(ControlCore& control, T& field, V&& value, const char* name) {
    field = std::forward<V>(value);
    control.NotifyChanged(name);
}

}  // namespace DuzezEvivaDiroduv
