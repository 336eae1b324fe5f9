// How a drawing treats errors: a subscript error (9) abandons only the step
// it happened in; any other error ends the drawing as error 32007 whose text
// names the part that failed ("graph" or "legend").
#pragma once

#include "DuzezEvivaDiroduv/runtime/Error.h"

namespace DuzezEvivaDiroduv {

// Runs one step of a drawing; a subscript error ends that step only.
template <class Step>
void SkippingIndexErrors(Step&& step) {
    try {
        step();
    } catch (const RuntimeError& e) {
        if (e.Number() != ErrorNumber::SubscriptOutOfRange) throw;
    }
}

// To be called inside a catch block: raises the error being handled again
// as 32007 from "orGraph", described as "Error n plotting <part>: <message>"
// followed, when withOwnDescription is set, by the error's own description.
[[noreturn]] void RaiseAsPlottingError(const char* part, bool withOwnDescription);

}  // namespace DuzezEvivaDiroduv
