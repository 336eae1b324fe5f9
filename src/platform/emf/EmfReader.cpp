/*
 * Splits the bytes of an enhanced metafile into records, then copies the header's fields out of
 * the first one. ReadEmfFile loads the whole file and hands it to ParseEmf; the Decode functions
 * then work on single records from the result. Stored offsets count from the start of a record,
 * while a payload begins after the 8 bytes of type and size, hence the 8 subtracted from them.
 * Faults found by Expect raise std::runtime_error, a field past the payload's end
 * std::out_of_range.
 */
#include "platform/emf/EmfReader.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/emf/EmfRecordTypes.h"
#include "platform/emf/Utf16Text.h"

namespace DuzezEvivaDiroduv::platform::emf {

namespace {

void Expect(bool condition, const std::string& fault) {
    if (!condition) throw std::runtime_error("Malformed metafile: " + fault);
}

// Units are appended as they are read, so a count larger than the payload holds ends in
// std::out_of_range at the first missing unit. Surrogate pairs stay as two units.
std::u16string Utf16At(const EmfRecordView& r, size_t at, size_t units) {
    std::u16string s;
    for (size_t i = 0; i < units; ++i) s.push_back(static_cast<char16_t>(r.U16(at + 2 * i)));
    return s;
}

}  // namespace

uint32_t EmfRecordView::U32(size_t at) const {
    if (at + 4 > payload.size()) throw std::out_of_range("record field beyond its end");
    // The top byte is widened before its shift: a uint8_t promotes to int, where a byte of 0x80 or
    // more shifted by 24 would reach the sign bit.
    return payload[at] | (payload[at + 1] << 8) | (payload[at + 2] << 16) |
           (static_cast<uint32_t>(payload[at + 3]) << 24);
}
int32_t EmfRecordView::I32(size_t at) const { return static_cast<int32_t>(U32(at)); }
uint16_t EmfRecordView::U16(size_t at) const {
    if (at + 2 > payload.size()) throw std::out_of_range("record field beyond its end");
    return static_cast<uint16_t>(payload[at] | (payload[at + 1] << 8));
}
int16_t EmfRecordView::I16(size_t at) const { return static_cast<int16_t>(U16(at)); }
float EmfRecordView::F32(size_t at) const {
    const uint32_t bits = U32(at);
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}
EmfRect EmfRecordView::Rect(size_t at) const {
    return {I32(at), I32(at + 4), I32(at + 8), I32(at + 12)};
}

std::vector<EmfRecordView> EmfContents::OfType(uint32_t type) const {
    std::vector<EmfRecordView> out;
    for (const EmfRecordView& r : records)
        if (r.type == type) out.push_back(r);
    return out;
}

EmfContents ReadEmfFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot open " + path);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ParseEmf(bytes);
}

EmfContents ParseEmf(const std::vector<uint8_t>& bytes) {
    EmfContents out;
    out.fileSize = bytes.size();
    uint64_t pos = 0;
    // Stops at the end-of-file record, so bytes after it stay unread although fileSize counts
    // them.
    while (pos < bytes.size()) {
        Expect(pos + 8 <= bytes.size(), "a record is cut short at offset " + std::to_string(pos));
        EmfRecordView r;
        r.offset = pos;
        r.type = bytes[pos] | (bytes[pos + 1] << 8) | (bytes[pos + 2] << 16) |
                 (static_cast<uint32_t>(bytes[pos + 3]) << 24);
        r.size = bytes[pos + 4] | (bytes[pos + 5] << 8) | (bytes[pos + 6] << 16) |
                 (static_cast<uint32_t>(bytes[pos + 7]) << 24);
        // A size below 8 could not cover the record's own type and size fields, and a size of 0
        // would keep pos in place forever.
        Expect(r.size >= 8 && r.size % 4 == 0, "record size " + std::to_string(r.size) +
                                                   " at offset " + std::to_string(pos));
        Expect(pos + r.size <= bytes.size(), "a record runs past the end of the file");
        r.payload.assign(bytes.begin() + pos + 8, bytes.begin() + pos + r.size);
        pos += r.size;
        out.records.push_back(std::move(r));
        if (out.records.back().type == Record::Eof) break;
    }
    Expect(!out.records.empty() && out.records.front().type == Record::Header,
           "the first record is not a header");
    Expect(out.records.back().type == Record::Eof, "no end-of-file record");

    const EmfRecordView& h = out.records.front();
    // The last field read unconditionally ends at payload offset 80, which is record size 88.
    Expect(h.size >= 88, "the header is too short");
    EmfHeaderFields& f = out.header;
    f.bounds = h.Rect(0);
    f.frame = h.Rect(16);
    f.signature = h.U32(32);
    f.version = h.U32(36);
    f.bytes = h.U32(40);
    f.records = h.U32(44);
    f.handles = h.U16(48);
    f.descriptionChars = h.U32(52);
    f.descriptionOffset = h.U32(56);
    f.palEntries = h.U32(60);
    f.devicePixelsX = h.I32(64);
    f.devicePixelsY = h.I32(68);
    f.deviceMillimetresX = h.I32(72);
    f.deviceMillimetresY = h.I32(76);
    // The second of these fields ends at payload offset 100, which takes a header of 108 bytes;
    // with a shorter one both stay 0.
    if (h.size >= kHeaderFixedSize) {
        f.micrometresX = h.I32(92);
        f.micrometresY = h.I32(96);
    }
    if (f.descriptionChars > 0) {
        // Offset and count come from the file; the 2ull makes the sum 64-bit, so large values
        // cannot wrap round and pass the test.
        Expect(f.descriptionOffset >= 8 &&
                   f.descriptionOffset + 2ull * f.descriptionChars <= h.size,
               "the description lies outside the header");
        f.description = Utf16At(h, f.descriptionOffset - 8, f.descriptionChars);
    }
    return out;
}

EmfText DecodeText(const EmfRecordView& r) {
    // Bounds, graphics mode and scales come first; the text's own fields follow.
    EmfText t;
    t.reference = {r.I32(28), r.I32(32)};
    const uint32_t n = r.U32(36);
    const uint32_t offString = r.U32(40);
    const uint32_t offDx = r.U32(64);
    Expect(offString >= 8, "text offset");
    t.text = ToUtf8(Utf16At(r, offString - 8, n));
    // An offset below 8 cannot point into the payload; dx then stays empty, which is not treated
    // as a fault.
    if (offDx >= 8)
        for (uint32_t i = 0; i < n; ++i) t.dx.push_back(r.I32(offDx - 8 + 4 * i));
    return t;
}

// The count follows 16 bytes of bounds, and the record's type sets the stride: the third point
// lies at payload offset 28 in the 16-bit form and at 36 in the other.
std::vector<DevicePoint> DecodePolygon(const EmfRecordView& r) {
    const uint32_t n = r.U32(16);
    std::vector<DevicePoint> points;
    for (uint32_t i = 0; i < n; ++i) {
        if (r.type == Record::Polygon16)
            points.push_back({r.I16(20 + 4 * i), r.I16(22 + 4 * i)});
        else
            points.push_back({r.I32(20 + 8 * i), r.I32(24 + 8 * i)});
    }
    return points;
}

EmfRegionFill DecodeFillRgn(const EmfRecordView& r) {
    EmfRegionFill fill;
    fill.bounds = r.Rect(0);
    const uint32_t dataSize = r.U32(16);
    fill.brushIndex = r.U32(20);
    const size_t data = 24;
    Expect(r.U32(data) == kRegionHeaderSize && r.U32(data + 4) == kRegionRectangles,
           "region header");
    const uint32_t count = r.U32(data + 8);
    // Both stored sizes must match the rectangle count: two rectangles mean 32 bytes here and a
    // dataSize of 64.
    Expect(r.U32(data + 12) == 16 * count && dataSize == kRegionHeaderSize + 16 * count,
           "region size");
    fill.rgnBounds = r.Rect(data + 16);
    for (uint32_t i = 0; i < count; ++i) {
        const EmfRect q = r.Rect(data + kRegionHeaderSize + 16 * i);
        fill.rects.push_back({q.left, q.top, q.right, q.bottom});
    }
    return fill;
}

EmfFont DecodeFont(const EmfRecordView& r) {
    EmfFont f;
    f.index = r.U32(0);
    LogFont& lf = f.font;
    lf.height = r.I32(4);
    lf.width = r.I32(8);
    lf.escapement = r.I32(12);
    lf.orientation = r.I32(16);
    lf.weight = r.I32(20);
    // Listed in record order, one byte each from payload offset 24 to 31.
    uint8_t* bytes[] = {&lf.italic, &lf.underline, &lf.strikeOut, &lf.charSet,
                        &lf.outPrecision, &lf.clipPrecision, &lf.quality, &lf.pitchAndFamily};
    for (size_t i = 0; i < 8; ++i) {
        if (24 + i >= r.payload.size()) throw std::out_of_range("record field beyond its end");
        *bytes[i] = r.payload[24 + i];
    }
    // The name field is 32 units long; the cut at the first zero drops what follows it, and a name
    // without one keeps all 32.
    std::u16string face = Utf16At(r, 32, 32);
    face.resize(face.find(u'\0') == std::u16string::npos ? face.size() : face.find(u'\0'));
    f.face = ToUtf8(face);
    lf.SetFace(f.face);
    return f;
}

}  // namespace DuzezEvivaDiroduv::platform::emf
