// Conversions and arithmetic as the automation platform performs them:
// integers round halves to even, overflow raises 6, a text that is no number
// raises 13, a division by zero raises 11 (6 for 0 / 0).
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#if defined(__x86_64__) || defined(_M_X64)
#include <emmintrin.h>
#endif

#include "DuzezEvivaDiroduv/runtime/Error.h"
#include "DuzezEvivaDiroduv/runtime/Variant.h"

namespace DuzezEvivaDiroduv {

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4), as a double.
// Adding and taking away 2^52 leaves no fraction bits, so the default
// rounding mode (to nearest, ties to even) does the rounding; inline and
// without a library call because every mapped coordinate goes through it.
inline double RoundHalfEven(double x) {
    constexpr double kNoFractionBits = 4503599627370496.0;  // 2^52
    const double a = std::fabs(x);
    if (!(a < kNoFractionBits)) return x;  // already whole, or not a number
    return std::copysign((a + kNoFractionBits) - kNoFractionBits, x);
}

int16_t ToInteger(double x);  // error 6 outside -32768..32767 or NaN
// Nearest integer, halves to even; INT64_MIN for what a 64-bit integer cannot
// hold, NaN included.
inline int64_t RoundToInt64(double x) {
#if defined(__x86_64__) || defined(_M_X64)
    // One instruction rounds in the current mode, to nearest with halves to even.
    return _mm_cvtsd_si64(_mm_set_sd(x));
#else
    const double r = RoundHalfEven(x);
    return r >= -9223372036854775808.0 && r < 9223372036854775808.0 ? static_cast<int64_t>(r) : INT64_MIN;
#endif
}
// error 6 outside the 32-bit range or NaN; inline for the drawing's hot path.
inline int32_t ToLong(double x) {
    const int64_t r = RoundToInt64(x);
    if (r < INT32_MIN || r > INT32_MAX) Raise(ErrorNumber::Overflow);
    return static_cast<int32_t>(r);
}
// error 6 beyond the Single range (NaN and infinities pass); inline, as
// every marker's corners go through it.
inline float ToSingle(double x) {
    constexpr double kLargestSingle = 3.4028234663852886e38;
    if (std::fabs(x) > kLargestSingle && std::isfinite(x)) {
        // Values that round to the largest Single still fit.
        if (std::fabs(x) >= 3.4028235677973366e38) Raise(ErrorNumber::Overflow);
    }
    return static_cast<float>(x);
}

double CDbl(const Variant& v);
float CSng(const Variant& v);
int32_t CLng(const Variant& v);
int16_t CInt(const Variant& v);
bool CBool(const Variant& v);
std::string CStr(const Variant& v);

// a / b with the platform's division errors.
double Divide(double a, double b);

// Parses a text as a number the way the platform's conversion does
// (surrounding blanks allowed, "&H" hexadecimal, "True"/"False" not).
bool ParseNumber(const std::string& text, double& out);

// The platform's general form of a number: the shortest text that reads
// back as the same value, no leading blank (2 -> "2", 0.5f -> "0.5").
std::string GeneralFormat(float x);
std::string GeneralFormat(double x);

// A value written with the pattern "0" (decimals 0) or "0.000" (decimals 3).
std::string FormatFixed(double x, int decimals);

}  // namespace DuzezEvivaDiroduv
