// The record types and fixed values of the enhanced-metafile format that the
// writer emits and the reader names. One list, so both sides agree.
#pragma once

#include <cstdint>

namespace DuzezEvivaDiroduv::platform::emf {

namespace Record {
constexpr uint32_t Header = 1;
constexpr uint32_t Polygon = 3;
constexpr uint32_t SetWindowExtEx = 9;
constexpr uint32_t SetViewportExtEx = 11;
constexpr uint32_t Eof = 14;
constexpr uint32_t SetMapMode = 17;
constexpr uint32_t SetBkMode = 18;
constexpr uint32_t SetRop2 = 20;
constexpr uint32_t SetTextAlign = 22;
constexpr uint32_t MoveToEx = 27;
constexpr uint32_t SelectObject = 37;
constexpr uint32_t CreatePen = 38;
constexpr uint32_t CreateBrushIndirect = 39;
constexpr uint32_t DeleteObject = 40;
constexpr uint32_t LineTo = 54;
constexpr uint32_t FillRgn = 71;
constexpr uint32_t ExtCreateFontIndirectW = 82;
constexpr uint32_t ExtTextOutW = 84;
constexpr uint32_t Polygon16 = 86;
}  // namespace Record

constexpr uint32_t kSignature = 0x464D4520;  // " EMF"
constexpr uint32_t kVersion = 0x00010000;
constexpr uint32_t kHeaderFixedSize = 108;    // with both header extensions
constexpr uint32_t kRegionHeaderSize = 32;
constexpr uint32_t kRegionRectangles = 1;
constexpr uint32_t kLogFontPanoseSize = 320;  // the font record's usual body
constexpr uint32_t kLogFontSize = 92;
constexpr uint32_t kGraphicsModeCompatible = 1;

// Stock objects are named by their index with the high bit set.
constexpr uint32_t kStockObject = 0x80000000;
constexpr uint32_t kStockNullBrush = kStockObject | 5;
constexpr uint32_t kStockBlackPen = kStockObject | 7;
constexpr uint32_t kStockSystemFont = kStockObject | 13;

}  // namespace DuzezEvivaDiroduv::platform::emf
