/*
 * Writes tick labels by splitting and padding decimal digits as text, so no label passes through a
 * double. FormatLabeling first tries plain labels and returns them when they are short enough.
 * Otherwise it may subtract a round offset from the ticks, and if the remainders are still too
 * long it shifts their decimal point by a common power of ten. What was taken out is reported in
 * the suffix and in power and offset.
 */
#include "plot/ExactLabels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace DuzezEvivaDiroduv {

namespace {

constexpr const char* kTimes = "\xC3\x97";  // the multiplication sign, UTF-8

// Negating after the cast to unsigned keeps INT64_MIN defined: it gives 2^63, which int64_t cannot
// hold.
uint64_t Magnitude(int64_t n) { return n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n); }

int Digits(uint64_t n) {
    int d = 1;
    while (n >= 10) {
        n /= 10;
        ++d;
    }
    return d;
}

int DigitsOf(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

int LongestLabel(const std::vector<std::string>& texts) {
    int longest = 0;
    for (const std::string& t : texts) longest = std::max(longest, DigitsOf(t));
    return longest;
}

std::vector<std::string> Texts(const std::vector<int64_t>& n, int32_t e) {
    std::vector<std::string> out;
    out.reserve(n.size());
    for (int64_t v : n) out.push_back(DecimalText(v, e, std::max(0, -e)));
    return out;
}

// An offset's text: as short as its value allows.
std::string TrimmedText(int64_t n, int32_t e) {
    std::string t = DecimalText(n, e, std::max(0, -e));
    // Zeros go only after a decimal point: 0.50 becomes 0.5 and 3.00 becomes 3, but 1000 stays
    // whole.
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
    }
    return t;
}

}  // namespace

std::string DecimalText(int64_t n, int32_t e, int decimals) {
    const uint64_t m = Magnitude(n);
    std::string digits = std::to_string(m);
    std::string whole, fraction;
    if (e >= 0) {
        whole = m == 0 ? "0" : digits + std::string(static_cast<size_t>(e), '0');
    } else {
        const size_t places = static_cast<size_t>(-e);
        // Leaves at least one digit before the point: n = 5 with e = -2 pads to "005", giving "0"
        // and "05", so 0.05.
        if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
        whole = digits.substr(0, digits.size() - places);
        fraction = digits.substr(digits.size() - places);
    }
    if (static_cast<int>(fraction.size()) < decimals) fraction.append(decimals - fraction.size(), '0');
    std::string text = (n < 0 ? "-" : "") + whole;
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

LabelTexts FormatLabeling(const Labeling& l) {
    std::vector<int64_t> n;
    n.reserve(static_cast<size_t>(std::max(l.count, 0)));
    for (int32_t i = 0; i < l.count; ++i) n.push_back((l.first + i) * l.unit);

    LabelTexts out;
    out.texts = Texts(n, l.exponent);
    if (n.empty() || LongestLabel(out.texts) <= kMaxPlainDigits) return out;

    // Labels far from zero against their spread share their leading digits:
    // take those out as an offset, the roundest number among the ticks (or,
    // when none is round, a round number below them, above for negative ticks).
    const int64_t lowest = n.front(), highest = n.back();
    const uint64_t spread = static_cast<uint64_t>(highest - lowest);
    // Stays 0 when the ticks touch or cross zero, which rules out an offset.
    const int64_t nearZero = lowest > 0 ? lowest : highest < 0 ? highest : 0;
    int64_t offset = 0;
    if (nearZero != 0 && Magnitude(nearZero) >= 10 * spread) {
        int64_t unit = 1;
        // One digit more than the spread: ticks 1234561 to 1234564 have spread 3, so unit 10,
        // offset 1234560 and labels 1 to 4.
        for (int d = Digits(spread); d > 0; --d) unit *= 10;
        offset = nearZero > 0 ? (nearZero / unit) * unit : -((-nearZero) / unit) * unit;
        // Each rounder multiple that still falls among the ticks replaces the last, so 1234998 to
        // 1235002 takes 1235000. The INT64_MAX / 10 bound stops before round overflows.
        for (int64_t round = unit; static_cast<uint64_t>(round) <= Magnitude(nearZero) && round <= INT64_MAX / 10; round *= 10) {
            const int64_t above = lowest >= 0 ? (lowest + round - 1) / round * round : -((-lowest) / round) * round;
            if (above <= highest) offset = above;
        }
        for (int64_t& v : n) v -= offset;
    }

    std::vector<std::string> texts = Texts(n, l.exponent);
    int32_t power = 0;
    if (LongestLabel(texts) > kMaxPlainDigits) {
        uint64_t largest = 0;
        for (int64_t v : n) largest = std::max(largest, Magnitude(v));
        // Puts one digit before the point in the largest label: multiples 0, 5, 10 at exponent 6
        // give power 7 and labels 0.0, 0.5, 1.0.
        power = Digits(largest) - 1 + l.exponent;
        for (size_t i = 0; i < n.size(); ++i)
            texts[i] = DecimalText(n[i], l.exponent - power, std::max(0, power - l.exponent));
    }

    out.texts = std::move(texts);
    out.power = power;
    // A negative exponent divides, because 10^3 is exact in a double and 10^-3 is not.
    out.offset = l.exponent >= 0 ? static_cast<double>(offset) * std::pow(10.0, l.exponent)
                                : static_cast<double>(offset) / std::pow(10.0, -l.exponent);
    if (power != 0) out.suffix = std::string(kTimes) + "10^" + std::to_string(power);
    if (offset != 0) {
        const std::string sign = offset > 0 ? "+" : "-";
        // The sign is written separately, so only the magnitude is formatted.
        const std::string value = TrimmedText(static_cast<int64_t>(Magnitude(offset)), l.exponent);
        out.suffix += out.suffix.empty() ? sign + value : " " + sign + " " + value;
    }
    return out;
}

}  // namespace DuzezEvivaDiroduv
