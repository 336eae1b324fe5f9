/*
 * Builds the short quotation of a cell for messages, walking its bytes one whole UTF-8 character
 * at a time and escaping what is invalid or a control character.
 */
#include "DataLimits.h"

namespace graphctl {

namespace {

// The length in bytes of the UTF-8 character at s[i], or 0 when the bytes
// there are no valid UTF-8.
size_t Utf8Length(std::string_view s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    // The lead byte gives the length; a continuation byte, or 0xF8 and above, gives 0. A sequence
    // cut off by the end of the text is refused before its later bytes are read.
    size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    if (n == 2 && b < 0xC2) return 0;                              // overlong
    if (n == 3 && b == 0xE0 && byte(i + 1) < 0xA0) return 0;       // overlong
    if (n == 3 && b == 0xED && byte(i + 1) >= 0xA0) return 0;      // surrogate
    if (n == 4 && (b > 0xF4 || (b == 0xF0 && byte(i + 1) < 0x90) || (b == 0xF4 && byte(i + 1) >= 0x90))) return 0;
    return n;
}

}  // namespace

std::string Excerpt(std::string_view cell) {
    static constexpr size_t kQuotedChars = 40;
    std::string out;
    size_t i = 0, chars = 0;
    for (; i < cell.size() && chars < kQuotedChars; ++chars) {
        const size_t n = Utf8Length(cell, i);
        const unsigned char b = static_cast<unsigned char>(cell[i]);
        if (n == 0 || b < 0x20 || b == 0x7F) {
            static const char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
            // Only one byte is passed, so reading resumes right after a bad one; the escape counts
            // as one of the 40 characters though it prints as four.
            ++i;
        } else {
            out.append(cell, i, n);
            i += n;
        }
    }
    if (i < cell.size()) out += "...";
    return out;
}

}  // namespace graphctl
