// What callers of ControlCore::InspectField need to know about the fields
// beyond their values: which ones hold Variants, whose elements carry their
// own types (the others hold values of one declared type).
#pragma once

#include <string>

namespace DuzezEvivaDiroduv {

// True for the record lists whose elements are Variants (StreamRecords, OverlayList).
bool InspectFieldHoldsVariants(const std::string& name);

}  // namespace DuzezEvivaDiroduv
