// The container's font objects as Qt fonts.
#pragma once

#include <QFont>

#include "DuzezEvivaDiroduv/platform/FontObject.h"

namespace DuzezEvivaDiroduv::qt {

// Name, size in points and styles; a missing font object gives the default Arial 8.
QFont ToQFont(const platform::FontRef& font);
QFont ToQFont(const platform::FontObject& font);

}  // namespace DuzezEvivaDiroduv::qt
