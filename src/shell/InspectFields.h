// The state fields GraphControl::InspectField answers for, by the names the
// data models give them, for listings and for callers that need to know
// which fields hold Variants (whose elements carry their own types).
#pragma once

#include <string>
#include <vector>

namespace DuzezEvivaDiroduv {

std::vector<std::string> InspectFieldNames();
// True for the record lists whose elements are Variants (StreamRecords, OverlayList).
bool InspectFieldHoldsVariants(const std::string& name);

}  // namespace DuzezEvivaDiroduv
