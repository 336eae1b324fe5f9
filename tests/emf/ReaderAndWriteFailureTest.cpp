// Damaged metafiles are refused by the record walker with a reason, never
// read past their end; and a file that cannot be written to the end (the
// file system refuses more bytes) is reported at closing and leaves nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "EmfTestSupport.h"
#include "FileSizeLimit.h"
#include "platform/emf/EmfReader.h"

using namespace emftest;
using namespace DuzezEvivaDiroduv::platform::emf;

namespace {

// The check in here is EXPECT, not ASSERT, because ASSERT needs a function that returns void. The
// stream-buffer iterators copy the bytes as they are, without skipping white space.
std::vector<uint8_t> SampleBytes(const ScratchFolder& folder) {
    const std::string path = folder.File("sample.emf");
    std::string error;
    EXPECT_NE(WriteSample(path, 0, error), 0) << error;
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Stores the lowest byte first, so 0x7FFFFFF0 becomes F0 FF FF 7F; at() throws if the offset lies
// outside the buffer.
void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

TEST(EmfReader, RefusesDamagedFiles) {
    ScratchFolder folder;
    const std::vector<uint8_t> good = SampleBytes(folder);
    // The whole file must parse first, or the refusals below would prove nothing about the damage.
    ASSERT_NO_THROW(ParseEmf(good));
    const uint32_t headerSize = ParseEmf(good).records[0].size;

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"cut inside the header", {good.begin(), good.begin() + 50}});
    cases.push_back({"cut inside a record", {good.begin(), good.end() - 30}});
    cases.push_back({"no end-of-file record", {good.begin(), good.end() - 20}});
    auto b = good;
    PutU32(b, 4, 0);
    cases.push_back({"a record of size 0", b});
    b = good;
    PutU32(b, headerSize + 4, 6);
    cases.push_back({"a size that is not a multiple of 4", b});
    b = good;
    // This is a multiple of 4, so only the length of the file can be the reason to refuse it.
    PutU32(b, headerSize + 4, 0x7FFFFFF0);
    cases.push_back({"a size beyond the file", b});
    b = good;
    PutU32(b, 0, 3);
    cases.push_back({"no header first", b});
    b = good;
    // Byte 60 of the header holds the length of the description: 8 bytes of type and size, then
    // 52.
    PutU32(b, 8 + 52, 5000);
    cases.push_back({"a description longer than the header", b});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // std::out_of_range is a logic_error, so a field read past its record that escaped from
        // the parser would fail here.
        EXPECT_THROW(ParseEmf(c.bytes), std::runtime_error);
    }
}

TEST(EmfReader, FieldsBeyondARecordAreRefused) {
    ScratchFolder folder;
    const EmfContents emf = ParseEmf(SampleBytes(folder));
    const EmfRecordView& eof = emf.records.back();
    // Offsets count from behind the type and size. Of the 12 bytes left in this 20-byte record, 8
    // is the last offset with four bytes to read; 10 would need two more.
    EXPECT_NO_THROW(eof.U32(8));
    EXPECT_THROW(eof.U32(10), std::out_of_range);
    EXPECT_THROW(DecodeText(eof), std::out_of_range) << "an end-of-file record is no text";
}

TEST(MetafileWriteFailure, AFileThatCannotBeCompletedIsReportedAndRemoved) {
    ScratchFolder folder;
    const std::string path = folder.File("big.emf");
    std::ofstream(path) << "the previous export";
    std::string error;
    const DcHandle h = CreateEnhMetaFileA(0, path, kFrame, kDescription, error);
    ASSERT_NE(h, 0) << error;
    {
        FileSizeLimit limit(4096);
        DeviceContext& dc = *DeviceContextRegistry::Find(h);
        // A diagonal band: one rectangle per row, far more bytes than allowed.
        const DevicePoint band[] = {{0, 0}, {20, 0}, {3020, 3000}, {3000, 3000}};
        // The band moves one pixel per row, so no rows merge: about 3000 rectangles of 16 bytes,
        // some 48000 bytes against 4096.
        dc.FillRgn(dc.CreatePolygonRgn(band, 4, kAlternate), dc.CreateSolidBrush(0));
        EXPECT_EQ(CloseEnhMetaFile(h, error), 0);
    }
    EXPECT_FALSE(error.empty());
    std::ifstream in(path);
    std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(kept, "the previous export");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"big.emf"});
}
