/*
 * Converts between Variants, numbers and text, raising an error where a value does not fit. CDbl
 * is the hub: CSng, CLng, CInt and CBool hand back a value already of their type and send nearly
 * everything else through it, and it reads numbers with TryNumber and strings with ParseNumber.
 * The way back to text runs from CStr through GeneralFormat to Shortest.
 */
#include "DuzezEvivaDiroduv/runtime/Convert.h"

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace DuzezEvivaDiroduv {

int16_t ToInteger(double x) {
    double r = RoundHalfEven(x);
    // Tested after rounding: 32767.4 passes as 32767, 32767.5 rounds to 32768 and raises. The
    // negated form makes NaN raise too.
    if (!(r >= -32768.0 && r <= 32767.0)) Raise(ErrorNumber::Overflow);
    return static_cast<int16_t>(r);
}

// `out` is written only when the answer is true. Text that is no number gives false, but a decimal
// beyond the range of a Double raises Overflow.
bool ParseNumber(const std::string& text, double& out) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    if (b == e) return false;
    std::string t = text.substr(b, e - b);
    if (t.size() > 2 && t[0] == '&' && (t[1] == 'H' || t[1] == 'h')) {
        uint32_t v = 0;
        auto [p, ec] = std::from_chars(t.data() + 2, t.data() + t.size(), v, 16);
        if (ec != std::errc() || p != t.data() + t.size()) return false;
        // The count of digits, not the value, picks the width: &HFFFF is read as 16 bits and gives
        // -1, while &H0FFFF has five digits and gives 65535.
        out = (t.size() - 2 <= 4) ? static_cast<double>(static_cast<int16_t>(v))
                                  : static_cast<double>(static_cast<int32_t>(v));
        return true;
    }
    // Only decimal forms: digits, sign, point, exponent.
    for (char c : t) {
        // Keeps out the words inf and nan, which from_chars would accept.
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.' ||
              c == 'e' || c == 'E'))
            return false;
    }
    const char* first = t.data();
    // from_chars takes a leading minus but no plus.
    if (*first == '+') ++first;
    double v = 0;
    auto [p, ec] = std::from_chars(first, t.data() + t.size(), v);
    if (ec == std::errc::result_out_of_range) Raise(ErrorNumber::Overflow);
    // The whole text must be used up: 1.2.3 stops after 1.2 and is refused.
    if (ec != std::errc() || p != t.data() + t.size()) return false;
    out = v;
    return true;
}

// Empty counts as 0 and a Boolean as -1 or 0; text that does not parse is a type mismatch.
double CDbl(const Variant& v) {
    double d = 0;
    if (v.TryNumber(d)) return d;
    switch (v.Type()) {
        case VarType::Empty: return 0.0;
        case VarType::String:
            if (ParseNumber(v.AsString(), d)) return d;
            Raise(ErrorNumber::TypeMismatch);
        default: Raise(ErrorNumber::TypeMismatch);
    }
}

float CSng(const Variant& v) {
    if (v.Type() == VarType::Single) return v.AsSingle();
    return ToSingle(CDbl(v));
}

int32_t CLng(const Variant& v) {
    if (v.Type() == VarType::Long) return v.AsLong();
    return ToLong(CDbl(v));
}

int16_t CInt(const Variant& v) {
    if (v.Type() == VarType::Integer) return v.AsInteger();
    return ToInteger(CDbl(v));
}

bool CBool(const Variant& v) {
    if (v.Type() == VarType::Boolean) return v.AsBoolean();
    if (v.Type() == VarType::String) {
        std::string s = v.AsString();
        for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The words match in any case but without spaces around them; other text must be a number,
        // so "0" is false and "yes" raises a type mismatch.
        if (s == "true") return true;
        if (s == "false") return false;
    }
    return CDbl(v) != 0.0;
}

std::string CStr(const Variant& v) {
    switch (v.Type()) {
        case VarType::Empty: return "";
        case VarType::String: return v.AsString();
        case VarType::Boolean: return v.AsBoolean() ? "True" : "False";
        case VarType::Integer: return std::to_string(v.AsInteger());
        case VarType::Long: return std::to_string(v.AsLong());
        case VarType::Single: return GeneralFormat(v.AsSingle());
        case VarType::Double: return GeneralFormat(v.AsDouble());
        default: Raise(ErrorNumber::TypeMismatch);
    }
}

double Divide(double a, double b) {
    // Zero over zero raises Overflow, anything else over zero DivisionByZero; negative zero counts
    // as zero.
    if (b == 0.0) Raise(a == 0.0 ? ErrorNumber::Overflow : ErrorNumber::DivisionByZero);
    return a / b;
}

namespace {
// Shortest round-trip text, with the exponent written as E+nn / E-nn.
template <class T>
std::string Shortest(T x, int maxPlain) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x < 0 ? "-Infinity" : "Infinity";
    // Must come before the logarithm below, which has no finite value at 0; it also drops the sign
    // of negative zero.
    if (x == 0) return "0";
    char buf[64];
    // Called with T itself, not a widened double, so a Single 0.1 prints as 0.1 without the digits
    // widening would add.
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general);
    std::string s(buf, p);
    int exponent = static_cast<int>(std::floor(std::log10(std::fabs(static_cast<double>(x)))));
    // `exponent` is the place of the leading digit: 1234567 has 6, which is under the Single limit
    // of 7, and prints plain.
    if (exponent >= -maxPlain && exponent < maxPlain) {
        auto [q, ec2] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
        std::string f(buf, q);
        // Fixed form of the shortest digits: trim needless trailing zeros.
        if (f.find('.') != std::string::npos) {
            while (!f.empty() && f.back() == '0') f.pop_back();
            if (!f.empty() && f.back() == '.') f.pop_back();
        }
        return f;
    }
    auto pos = s.find('e');
    if (pos == std::string::npos) return s;
    std::string mant = s.substr(0, pos);
    int e = std::atoi(s.c_str() + pos + 1);
    char eb[16];
    // The sign is written apart and the exponent padded to two digits, so e-7 becomes E-07.
    std::snprintf(eb, sizeof eb, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
    return mant + eb;
}
}  // namespace

std::string GeneralFormat(float x) { return Shortest(x, 7); }
std::string GeneralFormat(double x) { return Shortest(x, 15); }

std::string FormatFixed(double x, int decimals) {
    if (!std::isfinite(x)) return GeneralFormat(x);
    // Round halves to even at the last shown decimal, then print.
    double scale = std::pow(10.0, decimals);
    // With two decimals 0.125 scales to 12.5, rounds to the even 12 and prints as 0.12.
    double r = RoundHalfEven(x * scale) / scale;
    // Room for the 309 whole digits of the largest Double; snprintf cuts off whatever would not
    // fit.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, r);
    std::string s(buf);
    // No negative zero: "-0.00" reads as "0.00".
    bool allZero = s.find_first_not_of("-0.") == std::string::npos;
    if (allZero && !s.empty() && s[0] == '-') s.erase(0, 1);
    return s;
}

}  // namespace DuzezEvivaDiroduv
