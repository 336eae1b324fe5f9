// Builds one metafile record as little-endian bytes: the type, a size that
// Finish() fills in, then the fields in order. Records are 4-byte aligned.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace DuzezEvivaDiroduv::platform::emf {

class RecordBuilder {
public:
    explicit RecordBuilder(uint32_t type) {
        U32(type);
        U32(0);
    }

    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void U16(uint16_t v) {
        bytes_.push_back(static_cast<uint8_t>(v));
        bytes_.push_back(static_cast<uint8_t>(v >> 8));
    }
    void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
    void U8(uint8_t v) { bytes_.push_back(v); }
    void F32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        U32(bits);
    }
    void Zeros(size_t n) { bytes_.insert(bytes_.end(), n, 0); }
    // UTF-16 code units, then zeros up to fieldUnits when a fixed field is given.
    void Utf16(const std::u16string& s, size_t fieldUnits = 0) {
        for (char16_t c : s) U16(static_cast<uint16_t>(c));
        if (fieldUnits > s.size()) Zeros(2 * (fieldUnits - s.size()));
    }
    void PadTo4() {
        while (bytes_.size() % 4) bytes_.push_back(0);
    }
    size_t Offset() const { return bytes_.size(); }
    // Overwrites a field written earlier (offsets counted from the record start).
    void PatchU32(size_t offset, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<uint8_t>(v >> (8 * i));
    }

    const std::vector<uint8_t>& Finish() {
        PadTo4();
        PatchU32(4, static_cast<uint32_t>(bytes_.size()));
        return bytes_;
    }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace DuzezEvivaDiroduv::platform::emf
