// Reads an enhanced-metafile file back: the header's fields and every record
// with its type, size and payload, plus the contents of the records whose
// layout is involved (text, polygons, regions, fonts). Used to check what a
// metafile holds; a malformed file raises std::runtime_error naming the fault.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DuzezEvivaDiroduv/platform/DeviceContext.h"
#include "platform/emf/PolygonScanlines.h"

namespace DuzezEvivaDiroduv::platform::emf {

struct EmfRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const EmfRect&) const = default;
};

struct EmfRecordView {
    uint32_t type = 0;
    uint32_t size = 0;
    uint64_t offset = 0;           // in the file
    std::vector<uint8_t> payload;  // the bytes after type and size
    // Little-endian fields at a payload offset; std::out_of_range past its end.
    uint32_t U32(size_t at) const;
    int32_t I32(size_t at) const;
    uint16_t U16(size_t at) const;
    int16_t I16(size_t at) const;
    float F32(size_t at) const;
    EmfRect Rect(size_t at) const;
};

struct EmfHeaderFields {
    EmfRect bounds, frame;
    uint32_t signature = 0, version = 0, bytes = 0, records = 0;
    uint16_t handles = 0;
    uint32_t descriptionChars = 0, descriptionOffset = 0, palEntries = 0;
    int32_t devicePixelsX = 0, devicePixelsY = 0, deviceMillimetresX = 0, deviceMillimetresY = 0;
    int32_t micrometresX = 0, micrometresY = 0;
    std::u16string description;
};

struct EmfContents {
    uint64_t fileSize = 0;
    EmfHeaderFields header;
    std::vector<EmfRecordView> records;  // header and end-of-file record included
    std::vector<EmfRecordView> OfType(uint32_t type) const;  // copies, in file order
};

EmfContents ReadEmfFile(const std::string& path);
EmfContents ParseEmf(const std::vector<uint8_t>& bytes);

struct EmfText {
    DevicePoint reference;
    std::string text;  // UTF-8
    std::vector<int32_t> dx;
};
EmfText DecodeText(const EmfRecordView& extTextOut);

std::vector<DevicePoint> DecodePolygon(const EmfRecordView& polygon);  // 32- or 16-bit form

struct EmfRegionFill {
    uint32_t brushIndex = 0;
    EmfRect bounds;      // of the record, device units
    EmfRect rgnBounds;   // of the region data
    std::vector<RegionRect> rects;
};
EmfRegionFill DecodeFillRgn(const EmfRecordView& fillRgn);

struct EmfFont {
    uint32_t index = 0;
    LogFont font;
    std::string face;  // UTF-8
};
EmfFont DecodeFont(const EmfRecordView& extCreateFont);

}  // namespace DuzezEvivaDiroduv::platform::emf
