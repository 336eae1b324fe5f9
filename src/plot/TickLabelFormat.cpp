// Tick label texts: a decimal pattern fitted to the tick step, and the label
// of one tick value, plain on a linear axis and in data units (plain or power
// notation) on a LogLinear axis.
#include <cmath>
#include <string>

#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"

namespace DuzezEvivaDiroduv {

namespace {

constexpr int kMaxDecimals = 4;

// The value written with a pattern of the forms DecimalFormat gives ("0",
// "0.00", ...); without a pattern in the general form.
std::string WriteWithPattern(double value, const std::string& fmt) {
    if (fmt.empty()) return GeneralFormat(value);
    auto point = fmt.find('.');
    int decimals = point == std::string::npos ? 0 : static_cast<int>(fmt.size() - point - 1);
    return FormatFixed(value, decimals);
}

std::string Whole(double value) { return FormatFixed(value, 0); }

// The exponent k of the cutoff c = b^k. Left at 0 where the logarithms do
// not exist (a cutoff or base of 0 or less, a base of 1), so such an axis
// still gets labels.
int32_t CutoffExponent(float cutoff, float base) {
    if (!(cutoff > 0) || !(base > 0)) return 0;
    double lnBase = std::log(static_cast<double>(base));
    if (lnBase == 0) return 0;
    double k = RoundHalfEven(std::log(static_cast<double>(cutoff)) / lnBase);
    if (!(std::fabs(k) < 2147483647.0)) return 0;
    return static_cast<int32_t>(k);
}

// The power of the base of a tick outside the linear band, written for base 10.
std::string DecimalPower(double fraction, double e) {
    double m = RoundHalfEven(fraction * 10);
    if (m == 0) m = 1;
    std::string M = Whole(m);
    if (e == 0) return M;
    if (e == 1) return M + "0";
    if (e == 2) return M + "00";
    if (e == 3) return M + "000";
    if (e == -1) return "0." + M;
    if (e == -2) return "0.0" + M;
    if (e == -3) return "0.00" + M;
    return M + "x10^" + Whole(e);
}

// The same for any other base: plain while the power is a modest whole
// number, else mantissa "x" base "^" exponent.
std::string OtherPower(double fraction, double e, float base) {
    double p = std::pow(static_cast<double>(base), e);
    if (std::fabs(p) >= 10000 || e < 0 || !std::isfinite(p)) {
        double m = RoundHalfEven(fraction * base) + 1;
        return Whole(m) + "x" + GeneralFormat(base) + "^" + Whole(e);
    }
    return Whole(static_cast<float>(p));
}

}  // namespace

std::string ControlCore::DecimalFormat(float interval) const {
    float a = std::fabs(interval);
    int n = 0;
    while (!(std::fabs(static_cast<double>(a) - RoundHalfEven(a)) <= 0.001)) {
        a = static_cast<float>(static_cast<double>(a) * 10);
        ++n;
        if (n >= kMaxDecimals) break;
    }
    if (n == 0) return "0";
    return "0." + std::string(static_cast<size_t>(n), '0');
}

std::string ControlCore::FormatTickLabel(float value, int32_t axisType, float cutoff,
                                          const std::string& fmt, float base) const {
    const double v = value;
    if (axisType != LogLinear) return WriteWithPattern(v, fmt);

    const int32_t k = CutoffExponent(cutoff, base);
    if (v > -1 && v < 1) {
        double inBand = static_cast<float>(v * cutoff);
        if (cutoff >= 1) return Whole(inBand);
        return FormatFixed(inBand, std::abs(k) + 1);
    }
    if (!std::isfinite(v)) return GeneralFormat(value);

    const double magnitude = std::fabs(v);
    const double whole = std::trunc(magnitude);
    const double fraction = magnitude - whole;
    const double e = whole - 1 + k;
    std::string text = base == 10.0f ? DecimalPower(fraction, e) : OtherPower(fraction, e, base);
    return v < 0 ? "-" + text : text;
}

}  // namespace DuzezEvivaDiroduv
