#include "platform/emf/TextAdvance.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace DuzezEvivaDiroduv::platform::emf {

namespace {

// Advances of the printable ASCII characters 32..126 in thousandths of an em.
constexpr int16_t kAsciiAdvance[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // ' '../
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556,                                // 0..9
    278, 278, 584, 584, 584, 556, 1015,                                              // :..@
    667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833,                 // A..M
    722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,                 // N..Z
    278, 278, 278, 469, 556, 333,                                                    // [..`
    556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833,                 // a..m
    556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500,                 // n..z
    334, 260, 334, 584};                                                             // {..~
// The same for the bold face, which readers use for weights of 600 and more.
constexpr int16_t kBoldAsciiAdvance[95] = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,  // ' '../
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556,                                // 0..9
    333, 333, 584, 584, 584, 611, 975,                                               // :..@
    722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833,                 // A..M
    722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,                 // N..Z
    333, 278, 333, 584, 556, 333,                                                    // [..`
    556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889,                 // a..m
    611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500,                 // n..z
    389, 280, 389, 584};                                                             // {..~
constexpr int32_t kLeastBoldWeight = 600;
constexpr int kOtherAdvance = 556;
constexpr double kCellPerEm = 1.149;      // ascent plus descent of the face
constexpr double kAverageAdvance = 0.441; // the face's average character width, in ems

}  // namespace

double EmSize(const LogFont& font) {
    if (font.height < 0) return -static_cast<double>(font.height);
    if (font.height > 0) return font.height / kCellPerEm;
    return 12.0;  // height 0 asks for the device's default size
}

std::vector<int32_t> TextAdvances(const std::u16string& text, const LogFont& font) {
    const double em = EmSize(font);
    // A width other than 0 asks for that average character width.
    const double stretch = font.width != 0 ? std::abs(font.width) / (kAverageAdvance * em) : 1.0;
    const int16_t* advance = font.weight >= kLeastBoldWeight ? kBoldAsciiAdvance : kAsciiAdvance;
    std::vector<int32_t> out;
    out.reserve(text.size());
    double pen = 0;
    int64_t placed = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0xDC00 && c <= 0xDFFF && i > 0 && text[i - 1] >= 0xD800 && text[i - 1] <= 0xDBFF) {
            out.push_back(0);
            continue;
        }
        const int units = (c >= 32 && c <= 126) ? advance[c - 32] : kOtherAdvance;
        // Accumulate before rounding so the total width does not drift.
        pen += units / 1000.0 * em * stretch;
        const int64_t end = std::llround(pen);
        out.push_back(static_cast<int32_t>(end - placed));
        placed = end;
    }
    return out;
}

int32_t TextWidth(const std::u16string& text, const LogFont& font) {
    int64_t width = 0;
    for (int32_t a : TextAdvances(text, font)) width += a;
    return static_cast<int32_t>(std::min<int64_t>(width, INT32_MAX));
}

}  // namespace DuzezEvivaDiroduv::platform::emf
