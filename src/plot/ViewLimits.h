// A limit of the view range in the transformed units the plot geometry uses:
// the forward LogLinear transform of a limit (data values have their own
// missing-value rules; a limit has none). Shared by the drawing, which
// transforms the view range, and the automatic range, which must store
// limits that transform back onto the data's extremes.
#pragma once

#include <cstdint>

namespace DuzezEvivaDiroduv {

// v itself on a linear or Time axis (types 0 and 2); otherwise v / cutoff inside the band
// and ±(1 + ln(|v| / cutoff) / lnBase) outside it. Raises the platform's
// errors for a cutoff or base that gives no logarithm.
float TransformedLimit(float v, int32_t type, float cutoff, float lnBase);

}  // namespace DuzezEvivaDiroduv
