// The "carry on with the next statement" error mode of the procedures that
// must never fail as a whole (creation, data registration, ...): a step that
// raises is skipped and the caller goes on with the next one.
#pragma once

#include <new>
#include <stdexcept>

#include "DuzezEvivaDiroduv/runtime/Error.h"

namespace DuzezEvivaDiroduv {

// Runs one step; a run-time error or an allocation failure inside it is
// dropped. Returns whether the step completed.
template <class Step>
bool ContinueOnError(Step&& step) {
    try {
        step();
        return true;
    } catch (const RuntimeError&) {
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    return false;
}

}  // namespace DuzezEvivaDiroduv
