/*
 * Builds the strings that the SVG device puts between its tags and quotes. Text is decoded to
 * UTF-16, joined into code points, and written back as UTF-8 with markup characters escaped and
 * disallowed ones replaced. The number, point and colour helpers produce plain ASCII that needs no
 * escaping, but a font-family value still has to pass through AppendEscaped, because it quotes a
 * face name that may hold any character.
 */
#include "platform/svg/SvgMarkup.h"

#include <cmath>
#include <cstdio>

#include "platform/emf/Utf16Text.h"

namespace DuzezEvivaDiroduv::platform::svg {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The characters of XML 1.0 documents (its Char production).
bool AllowedInXml(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Does not check its input: surrogates and values above 0x10FFFF must be replaced before they get
// here. U+00E9 takes two bytes, C3 A9, and U+20AC three, E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void AppendCharacter(std::string& out, char32_t c) {
    switch (c) {
        case '&': out += "&amp;"; return;
        case '<': out += "&lt;"; return;
        case '>': out += "&gt;"; return;
        case '"': out += "&quot;"; return;
        // A reader would turn these into spaces or line ends of its own.
        case '\t': out += "&#9;"; return;
        case '\n': out += "&#10;"; return;
        case '\r': out += "&#13;"; return;
        // An unpaired surrogate ends up here as well and becomes U+FFFD.
        default: AppendUtf8(out, AllowedInXml(c) ? c : kReplacement);
    }
}

// The CSS generic family a logical font's pitch and family byte names.
const char* GenericFamily(uint8_t pitchAndFamily) {
    switch (pitchAndFamily & 0xF0) {
        case 0x10: return "serif";       // roman
        case 0x30: return "monospace";   // modern
        case 0x40: return "cursive";     // script
        case 0x50: return "fantasy";     // decorative
        case 0x20: return "sans-serif";  // swiss
        default: return (pitchAndFamily & 0x3) == 1 ? "monospace" : "sans-serif";
    }
}

}  // namespace

void AppendEscaped(std::string& out, const std::string& text) {
    const std::u16string units = emf::ToUtf16(text);
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            // The extra step of i skips the second half.
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        }
        AppendCharacter(out, c);
    }
}

// Red is in the lowest byte, so 255 gives "#ff0000". The top byte is ignored, and the buffer holds
// exactly seven characters and the terminator.
std::string ColourValue(int32_t colour) {
    const uint32_t c = static_cast<uint32_t>(colour);
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return text;
}

void AppendPoints(std::string& out, const DevicePoint* points, size_t count, int32_t strokeWidth) {
    const bool centres = strokeWidth % 2 != 0;
    // v + 0.5 without leaving integers: -3 is -2.5, -1 is -0.5.
    const auto coordinate = [&](int32_t v) {
        if (!centres) out += std::to_string(v);
        else if (v >= 0) out += std::to_string(v) + ".5";
        else out += "-" + std::to_string(-(static_cast<int64_t>(v) + 1)) + ".5";
    };
    for (size_t i = 0; i < count; ++i) {
        if (i) out += ' ';
        coordinate(points[i].x);
        out += ',';
        coordinate(points[i].y);
    }
}

// Infinities and NaN become "0", as "inf" or "nan" would not be a valid SVG number.
std::string Decimal(double v) {
    if (!std::isfinite(v)) return "0";
    char text[40];
    std::snprintf(text, sizeof text, "%.2f", v);
    // Trimming stops at the decimal point, so 100.00 becomes "100" and 12.50 becomes "12.5". A
    // small negative such as -0.001 prints as "-0.00" and ends as "0".
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

// Face Arial with byte 0x22 gives 'Arial', sans-serif. Inside the CSS quotes a backslash guards
// quotes and backslashes, and control characters turn into spaces, so the name cannot end its
// string early. An empty face leaves just the generic family.
std::string FontFamilyValue(const LogFont& font) {
    std::string value;
    const std::string face = font.Face();
    if (!face.empty()) {
        value += '\'';
        for (char c : face) {
            if (c == '\'' || c == '\\') value += '\\';
            value += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
        value += "', ";
    }
    return value + GenericFamily(font.pitchAndFamily);
}

}  // namespace DuzezEvivaDiroduv::platform::svg
