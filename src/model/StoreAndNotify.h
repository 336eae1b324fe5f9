// The common shape of a persisted property write: store, then tell the
// container that its saved design-time value is stale.
#pragma once

#include "DuzezEvivaDiroduv/GraphControl.h"

namespace DuzezEvivaDiroduv {

template <class T, class V>
void StoreAndNotify(GraphControl& control, T& field, V&& value, const char* name) {
    field = std::forward<V>(value);
    control.NotifyChanged(name);
}

}  // namespace DuzezEvivaDiroduv
