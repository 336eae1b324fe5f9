// Placeholder until the time text formatter lands.
#pragma once

#include <string>

#include "plot/ZoneRules.h"

namespace DuzezEvivaDiroduv {

inline std::string IsoTimeText(double, const ZoneRules&) { return ""; }

}  // namespace DuzezEvivaDiroduv
