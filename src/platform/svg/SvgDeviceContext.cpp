/*
 * Turns drawing calls into SVG elements, gathered in out_ and handed to a ReplacingFile in chunks.
 * Create writes the opening tag and background, the drawing methods add elements, and Finish
 * closes the document and commits the file; Abandon gives it up instead. Consecutive LineTo
 * segments are held back in polyline_, so whatever writes another element must call EndPolyline
 * first, or the lines would be painted above things drawn after them. A failed write sets
 * writeFailed_ for good, and later drawing calls and Finish report it.
 */
#include "platform/svg/SvgDeviceContext.h"

#include <algorithm>
#include <cmath>

#include "platform/emf/TextAdvance.h"
#include "platform/emf/Utf16Text.h"
#include "platform/svg/SvgMarkup.h"

namespace DuzezEvivaDiroduv::platform::svg {

namespace {

constexpr int32_t kPenNull = 5;
// The horizontal setting is a two-bit field in which centre (6) includes right's bit (2), so mask
// with kTaHorizontal and compare the whole value; testing for the bit of kTaRight alone would take
// centred text for right-aligned.
constexpr uint32_t kTaUpdateCp = 1, kTaRight = 2, kTaCenter = 6, kTaHorizontal = 6;
constexpr uint32_t kTaBottom = 8, kTaVertical = 24;
// Ascent and descent of the usual sans-serif face, in ems: where a text's
// top and bottom lie from its baseline.
constexpr double kAscent = 0.905, kDescent = 0.212;
constexpr double kPi = 3.14159265358979323846;
constexpr double kMillimetresPerInch = 25.4;
// Longer polylines are split (the next one starts where the last ended), so
// no attribute grows beyond what XML readers take by default.
constexpr size_t kMostPolylinePoints = 4096;
// The size is checked after markup is added, so the buffer may pass this many bytes before it is
// flushed.
constexpr size_t kWriteChunk = 1 << 16;

// The on/off runs of the one-pixel dash styles, in pixels, as GDI draws them.
const char* DashArray(int32_t style) {
    switch (style) {
        case 1: return "18,6";
        case 2: return "3,3";
        case 3: return "9,6,3,6";
        case 4: return "9,3,3,3,3,3";
        default: return nullptr;
    }
}

// Width 0 or 1 is the one-pixel pen.
int32_t StrokeWidth(const LogPen& pen) { return std::max(1, pen.widthX); }

// Rounds to the hundreds from 100 to 900 that SVG 1.1 names: 449 gives 499 / 100 * 100 = 400, 450
// gives 500, and 1000 rounds to 1000 and is clamped to 900. Capping at 1000 first keeps the + 50
// from overflowing.
int32_t FontWeight(int32_t weight) {
    if (weight <= 0) return 400;  // any weight: the normal one
    return std::clamp((std::min(weight, 1000) + 50) / 100 * 100, 100, 900);
}

// Starts with a space, so the result can be appended straight after an element name or another
// attribute. The value is escaped here and must not be escaped beforehand.
std::string Attribute(const char* name, const std::string& value) {
    std::string a = " ";
    a += name;
    a += "=\"";
    AppendEscaped(a, value);
    return a + "\"";
}

}  // namespace

std::unique_ptr<SvgDeviceContext> SvgDeviceContext::Create(const std::string& path, const SvgPage& page,
                                                           std::string& error) {
    if (page.width <= 0 || page.height <= 0) {
        error = "The picture has no size";
        return nullptr;
    }
    auto file = ReplacingFile::Open(path, error);
    if (!file) return nullptr;
    // The constructor is private, which std::make_unique could not call.
    std::unique_ptr<SvgDeviceContext> dc(new SvgDeviceContext(std::move(file), page));
    const std::string w = std::to_string(page.width), h = std::to_string(page.height);
    dc->Write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" baseProfile=\"full\" width=\"" + w +
              "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n");
    // A negative background means none: no rectangle is written, and the picture stays transparent
    // where nothing is drawn.
    if (page.background >= 0)
        dc->Write("<rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" fill=\"" +
                  ColourValue(page.background) + "\"/>\n");
    // Flushing the header at once lets a file that cannot be written fail here, with its reason,
    // rather than at the first full chunk. The reason is copied before dc and its file are
    // destroyed.
    if (!dc->FlushOut()) {
        error = dc->file_->LastError();
        return nullptr;
    }
    return dc;
}

SvgDeviceContext::SvgDeviceContext(std::unique_ptr<ReplacingFile> file, const SvgPage& page)
    : file_(std::move(file)), page_(page) {}

bool SvgDeviceContext::Finish(std::string& error) {
    if (!open_) {
        error = "The SVG document is already closed";
        return false;
    }
    // The last lines may still be waiting in polyline_ and have to go in before the closing tag.
    EndPolyline();
    Write("</svg>\n");
    // Cleared before the flush, so the document counts as closed even when that fails, and a
    // second Finish is refused.
    open_ = false;
    if (!FlushOut()) {
        error = file_->LastError();
        file_->Abandon();
        return false;
    }
    return file_->Commit(error);
}

void SvgDeviceContext::Abandon() {
    open_ = false;
    file_->Abandon();
}

// A failed flush is not reported from here; it stays in writeFailed_ for the callers to return.
void SvgDeviceContext::Write(const std::string& markup) {
    out_ += markup;
    if (out_.size() >= kWriteChunk) FlushOut();
}

// After one failure nothing more is appended, so no later chunk can follow a gap. The buffer is
// emptied even then, which keeps it from growing while the caller goes on drawing.
bool SvgDeviceContext::FlushOut() {
    if (!out_.empty() && !writeFailed_) writeFailed_ = !file_->Append(std::vector<uint8_t>(out_.begin(), out_.end()));
    out_.clear();
    return !writeFailed_;
}

// ---- drawing -----------------------------------------------------------------

int32_t SvgDeviceContext::GetDeviceCaps(int32_t index) {
    switch (index) {
        case Caps::LOGPIXELSX: return page_.logPixelsX;
        case Caps::LOGPIXELSY: return page_.logPixelsY;
        case Caps::HORZRES: return page_.width;
        case Caps::VERTRES: return page_.height;
        case Caps::HORZSIZE:
            // 960 pixels at 96 to the inch are 960 * 25.4 / 96 = 254 mm. A resolution below 1
            // counts as 1, which avoids dividing by zero.
            return static_cast<int32_t>(std::lround(page_.width * kMillimetresPerInch / std::max(1, page_.logPixelsX)));
        case Caps::VERTSIZE:
            return static_cast<int32_t>(std::lround(page_.height * kMillimetresPerInch / std::max(1, page_.logPixelsY)));
        default: return 0;
    }
}

// Dashes apply only to one-pixel pens: style 2 with width 1 gets "3,3", while the same style with
// width 3 is drawn solid.
std::string SvgDeviceContext::StrokeOf(const LogPen& pen) {
    if (pen.style == kPenNull) return {};
    // Wider pens than one pixel have round ends and joins, as GDI's
    // geometric pens do.
    const int32_t width = StrokeWidth(pen);
    std::string s = " stroke=\"" + ColourValue(pen.colour) + "\" stroke-width=\"" + std::to_string(width) + "\"";
    if (width > 1) s += " stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    else if (const char* dashes = DashArray(pen.style)) s += std::string(" stroke-dasharray=\"") + dashes + "\"";
    return s;
}

// Only extends or starts the pending polyline; the markup comes later, from EndPolyline. Lines
// from (0,0) to (5,0) and on to (5,5) with one pen become a single polyline of three points. The
// current position moves even when nothing is drawn.
bool SvgDeviceContext::LineTo(int32_t x, int32_t y) {
    const DevicePoint from = current_, to{x, y};
    current_ = to;
    const LogPen& pen = SelectedPen();
    // A line leaves its end point out, so one of no length draws nothing.
    if (from == to || pen.style == kPenNull) return !writeFailed_;
    // Comparing the last point with the start notices a move in between, so MoveToEx needs no
    // override here. Pens are compared by value, not by handle, so selecting an equal pen does not
    // break the line.
    const bool continues = !polyline_.empty() && polyline_.back() == from && polylinePen_ == pen &&
                           polyline_.size() < kMostPolylinePoints;
    if (!continues) {
        EndPolyline();
        polylinePen_ = pen;
        // A new polyline begins with the start point; when the old one was split for its length,
        // that is its last point, so the two meet without a gap.
        polyline_.push_back(from);
    }
    polyline_.push_back(to);
    return !writeFailed_;
}

void SvgDeviceContext::EndPolyline() {
    if (polyline_.empty()) return;
    std::string m = "<polyline points=\"";
    // Uses the pen saved with the points, since another may have been selected by now.
    AppendPoints(m, polyline_.data(), polyline_.size(), StrokeWidth(polylinePen_));
    m += "\" fill=\"none\"" + StrokeOf(polylinePen_) + "/>\n";
    polyline_.clear();
    Write(m);
}

bool SvgDeviceContext::Polygon(const DevicePoint* points, int32_t count) {
    if (!points || count < 2) return false;
    // Done before the pen is looked at, so pending lines are closed off even if this polygon has
    // no outline.
    EndPolyline();
    // Outlines only: the interior is the region fills' to paint.
    const std::string stroke = StrokeOf(SelectedPen());
    if (stroke.empty()) return !writeFailed_;
    std::string m = "<polygon points=\"";
    AppendPoints(m, points, static_cast<size_t>(count), StrokeWidth(SelectedPen()));
    m += "\" fill=\"none\"" + stroke + "/>\n";
    Write(m);
    return !writeFailed_;
}

bool SvgDeviceContext::FillRgn(GdiHandle region, GdiHandle brush) {
    const GdiObject* rgn = Object(region);
    const GdiObject* br = Object(brush);
    if (!rgn || rgn->kind != GdiKind::Region || !br || br->kind != GdiKind::Brush) return false;
    EndPolyline();
    if (rgn->regionPoints.size() < 3) return !writeFailed_;  // an empty region fills nothing
    std::string m = "<polygon points=\"";
    // Width 0 keeps whole coordinates, so the fill's edges lie between pixels.
    AppendPoints(m, rgn->regionPoints.data(), rgn->regionPoints.size(), 0);
    m += "\" fill=\"" + ColourValue(br->brushColour) + "\" fill-rule=\"" +
         (rgn->regionMode == kAlternate ? "evenodd" : "nonzero") + "\" stroke=\"none\"/>\n";
    Write(m);
    return !writeFailed_;
}

// Places the text by its alignment, then turns it about the reference point. The width from
// TextWidth serves only the opaque box and the move of the current position; the text itself is
// aligned by text-anchor, so it stays centred or right-aligned even if the reader's font has other
// widths.
bool SvgDeviceContext::TextOutA(int32_t x, int32_t y, const std::string& text) {
    if (text.empty()) return !writeFailed_;
    EndPolyline();
    const LogFont& font = SelectedFont();
    const double em = emf::EmSize(font);
    const double width = emf::TextWidth(emf::ToUtf16(text), font);

    const bool updateCp = (textAlign_ & kTaUpdateCp) != 0;
    const DevicePoint at = updateCp ? current_ : DevicePoint{x, y};
    const uint32_t h = textAlign_ & kTaHorizontal, v = textAlign_ & kTaVertical;
    const double left = h == kTaCenter ? -width / 2 : h == kTaRight ? -width : 0;
    // Offset from the reference point down to the baseline. With an em of 10 and y = 100,
    // top-aligned text has its baseline at 109.05, bottom-aligned text at 97.88.
    const double baseline = v == kTaBaseline ? 0 : v == kTaBottom ? -kDescent * em : kAscent * em;
    const double degrees = font.escapement / 10.0;  // counter-clockwise; SVG turns clockwise
    const std::string ax = std::to_string(at.x), ay = std::to_string(at.y);
    const std::string turn =
        degrees != 0 ? " transform=\"rotate(" + Decimal(-degrees) + " " + ax + " " + ay + ")\"" : "";

    std::string m;
    // The box runs from ascent to descent, 1.117 em high, and is written before the text so that
    // it lies behind it. It shares the text's rotation.
    if (bkMode_ == kOpaque)
        m += "<rect x=\"" + Decimal(at.x + left) + "\" y=\"" + Decimal(at.y + baseline - kAscent * em) +
             "\" width=\"" + Decimal(width) + "\" height=\"" + Decimal((kAscent + kDescent) * em) +
             "\" fill=\"#ffffff\"" + turn + "/>\n";
    m += "<text x=\"" + ax + "\" y=\"" + Decimal(at.y + baseline) + "\"" + Attribute("font-family", FontFamilyValue(font)) +
         " font-size=\"" + Decimal(em) + "\" font-weight=\"" + std::to_string(FontWeight(font.weight)) + "\"";
    if (font.italic) m += " font-style=\"italic\"";
    if (font.underline || font.strikeOut)
        m += std::string(" text-decoration=\"") + (font.underline ? "underline" : "") +
             (font.underline && font.strikeOut ? " " : "") + (font.strikeOut ? "line-through" : "") + "\"";
    if (h == kTaCenter) m += " text-anchor=\"middle\"";
    if (h == kTaRight) m += " text-anchor=\"end\"";
    m += " fill=\"#000000\" xml:space=\"preserve\"" + turn + ">";
    AppendEscaped(m, text);
    m += "</text>\n";
    Write(m);

    // The current position moves along the turned baseline, backwards for right-aligned text and
    // not at all for centred. With an escapement of 900 (90 degrees) and a width of 50 it goes 50
    // pixels up: y is subtracted because it grows downwards.
    if (updateCp && h != kTaCenter) {
        const double move = h == kTaRight ? -width : width, radians = degrees * kPi / 180.0;
        current_.x += static_cast<int32_t>(std::lround(move * std::cos(radians)));
        current_.y -= static_cast<int32_t>(std::lround(move * std::sin(radians)));
    }
    return !writeFailed_;
}

}  // namespace DuzezEvivaDiroduv::platform::svg
