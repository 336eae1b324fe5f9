/*
 * Maps one view limit to transformed units, linear inside the cutoff band and logarithmic outside.
 */
#include "plot/ViewLimits.h"

#include <cmath>

#include "DuzezEvivaDiroduv/Enums.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "DuzezEvivaDiroduv/runtime/Error.h"

namespace DuzezEvivaDiroduv {

float TransformedLimit(float v, int32_t type, float cutoff, float lnBase) {
    if (type == linear || type == Time) return v;  // a Time limit is already relative to its origin
    const double c = cutoff;
    if (std::fabs(v) < c) return ToSingle(Divide(v, c));
    double ratio = Divide(std::fabs(v), c);
    // Written negated so that a NaN ratio raises too.
    if (!(ratio > 0)) Raise(ErrorNumber::InvalidProcedureCall);
    double decades = Divide(std::log(ratio), lnBase);
    // With cutoff 10 and lnBase ln 10, 1000 gives 3 and -1000 gives -3.
    return ToSingle(v < 0 ? -1 - decades : 1 + decades);
}

}  // namespace DuzezEvivaDiroduv
