// The metafile as a file: header counts against what is really in it, the
// records in drawing order, the reference device, and what failures leave.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "EmfTestSupport.h"
#include "platform/emf/EmfReader.h"
#include "platform/emf/EmfRecordTypes.h"
#include "support/FileText.h"

using namespace emftest;
using namespace DuzezEvivaDiroduv::platform::emf;

namespace {

using testsupport::ReadAll;

// The temporary stream is flushed and closed at the end of the statement, so the text is on disk
// when the function returns.
void WriteAll(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Each test gets an empty folder and a registered reference screen. The registry is given the
// screen's address, so TearDown unregisters it before the members are destroyed.
class MetafileFile : public ::testing::Test {
protected:
    void SetUp() override { reference = DeviceContextRegistry::RegisterHost(&screen); }
    void TearDown() override { DeviceContextRegistry::Unregister(reference); }

    ScratchFolder folder;
    ReferenceScreen screen{OrdinaryScreenCaps()};
    DcHandle reference = 0;
};

}  // namespace

TEST_F(MetafileFile, HeaderCountsDescribeTheFileAsWritten) {
    const std::string path = folder.File("chart.emf");
    std::string error;
    const MetafileHandle m = WriteSample(path, reference, error);
    ASSERT_NE(m, 0) << error;
    // The handle is released before the file is read, so all the checks below also show that the
    // file stands on its own.
    EXPECT_TRUE(DeleteEnhMetaFile(m));
    EXPECT_TRUE(std::filesystem::exists(path)) << "deleting the handle keeps the file";

    const EmfContents emf = ReadEmfFile(path);
    const EmfHeaderFields& h = emf.header;
    EXPECT_EQ(h.signature, kSignature);
    EXPECT_EQ(h.version, kVersion);
    EXPECT_EQ(h.bytes, std::filesystem::file_size(path));
    // Adding up the record sizes must give the file's length exactly; a wrong size field or bytes
    // after the last record would break the sum.
    uint64_t walked = 0;
    for (const auto& r : emf.records) walked += r.size;
    EXPECT_EQ(walked, emf.fileSize) << "the end-of-file record ends the file";
    EXPECT_EQ(h.records, emf.records.size());

    // Each of these create records begins with the slot of its object. Slot 0 is reserved by the
    // format and counts as a handle, so the header's number is the highest slot plus one.
    uint32_t highestIndex = 0;
    for (uint32_t type : {Record::CreatePen, Record::CreateBrushIndirect, Record::ExtCreateFontIndirectW})
        for (const auto& r : emf.OfType(type)) highestIndex = std::max(highestIndex, r.U32(0));
    EXPECT_EQ(h.handles, highestIndex + 1);

    // The length is passed because the text contains NULs, at which a plain literal would end: 7 +
    // 1 + 10 + 2 = 20 characters.
    EXPECT_EQ(h.description, std::u16string(u"Orvinta\0EMF output\0\0", 20));
    EXPECT_EQ(h.frame, (EmfRect{0, 0, 10000, 5000}));
    EXPECT_EQ(h.devicePixelsX, 1024);
    EXPECT_EQ(h.devicePixelsY, 768);
    EXPECT_EQ(h.deviceMillimetresX, 320);
    EXPECT_EQ(h.deviceMillimetresY, 240);
    // The same sizes again in the finer unit: 320 mm is 320000 micrometres.
    EXPECT_EQ(h.micrometresX, 320000);
    EXPECT_EQ(h.micrometresY, 240000);
    // The lines reach furthest: logical 100..1000 by 100..500 at a quarter,
    // widened by half the 4-unit pen.
    EXPECT_EQ(h.bounds, (EmfRect{24, 24, 251, 126}));
}

TEST_F(MetafileFile, RecordsFollowTheDrawingInOrder) {
    const std::string path = folder.File("chart.emf");
    std::string error;
    ASSERT_NE(WriteSample(path, reference, error), 0) << error;
    const EmfContents emf = ReadEmfFile(path);

    std::vector<uint32_t> types;
    for (const auto& r : emf.records) types.push_back(r.type);
    using namespace Record;
    // The first SelectObject comes from opening the metafile, not from DrawSample. Regions leave
    // no create or delete record of their own: the shape travels inside FillRgn, so a single
    // DeleteObject, the brush's, follows it. Later checks index into this list, so a record added
    // to the sample shifts their numbers.
    EXPECT_EQ(types, (std::vector<uint32_t>{
                         Header, SelectObject, SetMapMode, SetWindowExtEx, SetViewportExtEx, SetBkMode,
                         SetTextAlign, SetRop2, CreatePen, SelectObject, MoveToEx, LineTo, LineTo, Polygon16,
                         SelectObject, DeleteObject, CreateBrushIndirect, FillRgn, DeleteObject,
                         ExtCreateFontIndirectW, SelectObject, ExtTextOutW, SelectObject, DeleteObject, Eof}));

    // Offsets count from the end of the 8-byte type and size that start a record, so 0 is the
    // first field after them.
    const auto& rec = emf.records;
    EXPECT_EQ(rec[1].U32(0), kStockNullBrush) << "outlines are not filled";
    // The modes are checked as plain numbers, as they stand in the file, so a wrong value in one
    // of the constants DrawSample uses is noticed too.
    EXPECT_EQ(rec[2].U32(0), 8u);
    EXPECT_EQ(rec[3].I32(0), 1000);
    EXPECT_EQ(rec[3].I32(4), 500);
    EXPECT_EQ(rec[4].I32(0), 250);
    EXPECT_EQ(rec[4].I32(4), 125);
    EXPECT_EQ(rec[5].U32(0), 1u);
    EXPECT_EQ(rec[6].U32(0), 24u);
    EXPECT_EQ(rec[7].U32(0), 13u);
    // The pen: its slot, solid, width 4, red.
    EXPECT_EQ(rec[8].U32(0), rec[9].U32(0));
    EXPECT_EQ(rec[8].U32(4), 0u);
    EXPECT_EQ(rec[8].I32(8), kPenWidth);
    // The colour is at 16 because the pen's width is stored as a point: x at 8, an unused y at 12.
    EXPECT_EQ(rec[8].U32(16), 0x0000FFu);
    EXPECT_EQ(rec[10].I32(0), 100);
    EXPECT_EQ(rec[12].I32(0), 1000);
    EXPECT_EQ(rec[12].I32(4), 500);
    EXPECT_EQ(DecodePolygon(rec[13]), kTriangle);
    EXPECT_EQ(rec[14].U32(0), kStockBlackPen) << "the displaced stock pen comes back";
    // The slot deleted is the pen's own, the one its create record named.
    EXPECT_EQ(rec[15].U32(0), rec[8].U32(0));
    // A brush record holds slot, style and colour, hence offset 8 here.
    EXPECT_EQ(rec[16].U32(8), 0x00FF00u);
    // FillRgn names its brush by slot; the brush is never selected, which leaves the null brush in
    // force for outlines.
    EXPECT_EQ(DecodeFillRgn(rec[17]).brushIndex, rec[16].U32(0));

    const EmfFont font = DecodeFont(rec[19]);
    EXPECT_EQ(font.font.height, -40);
    EXPECT_EQ(font.font.escapement, 900);
    EXPECT_EQ(font.font.weight, 700);
    EXPECT_EQ(font.font.outPrecision, 7);
    EXPECT_EQ(font.font.quality, 2);
    EXPECT_EQ(font.font.pitchAndFamily, 2);
    EXPECT_EQ(font.face, "Arial");
    // 8 bytes of type and size, 4 of slot and 320 of the extended font structure.
    EXPECT_EQ(rec[19].size, 332u);
    const EmfText text = DecodeText(rec[21]);
    EXPECT_EQ(text.reference, kTextAt);
    EXPECT_EQ(text.text, kText);
    // One advance per character. Comparing with the byte length works because the sample text is
    // plain ASCII.
    ASSERT_EQ(text.dx.size(), kText.size());
    for (int32_t a : text.dx) EXPECT_GT(a, 0);
    EXPECT_EQ(rec[22].U32(0), kStockSystemFont);
}

TEST_F(MetafileFile, TextKeepsCharactersBeyondAscii) {
    const std::string path = folder.File("text.emf");
    std::string error;
    const DcHandle dc = CreateEnhMetaFileA(reference, path, kFrame, kDescription, error);
    ASSERT_NE(dc, 0) << error;
    // UTF-8 input with two- and three-byte characters. The records store UTF-16, so each text is
    // converted on writing and back again on reading.
    const std::vector<std::string> texts = {"10 \xC2\xB5m\xC2\xB2", "\xCE\xA9 \xE2\x89\xA5 1", "plain"};
    for (const std::string& t : texts) DeviceContextRegistry::Find(dc)->TextOutA(0, 0, t);
    ASSERT_NE(CloseEnhMetaFile(dc, error), 0) << error;

    const auto records = ReadEmfFile(path).OfType(Record::ExtTextOutW);
    // Checked first because the loop below indexes the records by the number of texts.
    ASSERT_EQ(records.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(DecodeText(records[i]).text, texts[i]);
}

TEST_F(MetafileFile, ObjectSlotsAreReusedAndCountedInTheHeader) {
    const std::string path = folder.File("slots.emf");
    std::string error;
    const DcHandle h = CreateEnhMetaFileA(reference, path, kFrame, kDescription, error);
    ASSERT_NE(h, 0) << error;
    DeviceContext& dc = *DeviceContextRegistry::Find(h);
    // The three objects take slots 1, 2 and 3.
    const GdiHandle a = dc.CreatePenIndirect(LogPen{});
    const GdiHandle b = dc.CreateSolidBrush(0);
    const GdiHandle c = dc.CreatePenIndirect(LogPen{});
    dc.DeleteObject(b);
    dc.CreateSolidBrush(0xFF);  // takes the freed slot
    dc.DeleteObject(a);
    dc.DeleteObject(c);
    ASSERT_NE(CloseEnhMetaFile(h, error), 0) << error;

    const EmfContents emf = ReadEmfFile(path);
    std::vector<uint32_t> slots;
    for (const auto& r : emf.records)
        if (r.type == Record::CreatePen || r.type == Record::CreateBrushIndirect) slots.push_back(r.U32(0));
    // The second brush appears with slot 2 again, not 4. With the highest slot at 3, the header
    // counts four handles, slot 0 included.
    EXPECT_EQ(slots, (std::vector<uint32_t>{1, 2, 3, 2}));
    EXPECT_EQ(emf.header.handles, 4);
}

// The header bounds follow what was drawn, in device units (a quarter of the
// logical units here); text bounds follow the writing direction.
TEST_F(MetafileFile, BoundsHoldWhatWasDrawn) {
    // The bounds are held between two rectangles instead of compared exactly, since the width of a
    // text depends on font measures. The draw functions capture nothing, which lets them be plain
    // function pointers.
    struct Case {
        const char* name;
        void (*draw)(DeviceContext&);
        EmfRect inner;  // must lie inside the bounds
        EmfRect outer;  // the bounds must lie inside this
    };
    // Rectangles are in device units. The line from (40, 80) to (400, 200) covers (10, 20) to
    // (100, 50), and the outer one leaves a unit on each side for the pen.
    const Case cases[] = {
        {"a line", [](DeviceContext& dc) { dc.MoveToEx(40, 80); dc.LineTo(400, 200); },
         {10, 20, 100, 50}, {9, 19, 101, 51}},
        {"an outline", [](DeviceContext& dc) {
             // Negative coordinates must widen the bounds to the left and upwards: -400 and -200
             // become -100 and -50.
             const DevicePoint p[] = {{-400, 0}, {0, -200}, {400, 400}};
             dc.Polygon(p, 3);
         }, {-100, -50, 100, 100}, {-101, -51, 101, 101}},
        {"a region", [](DeviceContext& dc) {
             // The far corner (800, 400) maps to (200, 100). The inner rectangle stops at 199 and
             // 99 because a filled region does not include its right and bottom edges.
             const DevicePoint p[] = {{0, 0}, {800, 0}, {800, 400}};
             dc.FillRgn(dc.CreatePolygonRgn(p, 3, kAlternate), dc.CreateSolidBrush(0));
         }, {0, 0, 199, 99}, {0, 0, 200, 100}},
        {"level text", [](DeviceContext& dc) { dc.TextOutA(400, 400, "a long label"); },
         {100, 100, 150, 100}, {99, 80, 200, 110}},
        {"upright text", [](DeviceContext& dc) {
             // This font replaces the level one selected in the loop below. From (100, 100) the
             // text must now climb to y = 50 or higher while staying narrow in x, between 85 and
             // 110; bounds that ignored the escapement would spread to the right.
             LogFont lf;
             lf.height = -40;
             lf.escapement = 900;
             dc.SelectObject(dc.CreateFontIndirectA(lf));
             dc.TextOutA(400, 400, "a long label");
         }, {100, 50, 100, 100}, {85, 0, 110, 101}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one file name; each finished metafile replaces the one before.
        const std::string path = folder.File("bounds.emf");
        std::string error;
        const DcHandle h = CreateEnhMetaFileA(reference, path, kFrame, kDescription, error);
        ASSERT_NE(h, 0) << error;
        DeviceContext& dc = *DeviceContextRegistry::Find(h);
        dc.SetMapMode(kMmAnisotropic);
        dc.SetWindowExtEx(1000, 500);
        dc.SetViewportExtEx(250, 125);
        dc.SetTextAlign(kTaBaseline);
        // Gives each case the same 10-unit-high text, 40 logical units at a quarter, whatever the
        // default font is.
        LogFont lf;
        lf.height = -40;
        dc.SelectObject(dc.CreateFontIndirectA(lf));
        c.draw(dc);
        ASSERT_NE(CloseEnhMetaFile(h, error), 0) << error;
        const EmfRect b = ReadEmfFile(path).header.bounds;
        // First the bounds must reach around the inner rectangle, then stay within the outer one.
        EXPECT_LE(b.left, c.inner.left);
        EXPECT_LE(b.top, c.inner.top);
        EXPECT_GE(b.right, c.inner.right);
        EXPECT_GE(b.bottom, c.inner.bottom);
        EXPECT_GE(b.left, c.outer.left);
        EXPECT_GE(b.top, c.outer.top);
        EXPECT_LE(b.right, c.outer.right);
        EXPECT_LE(b.bottom, c.outer.bottom);
    }
}

TEST_F(MetafileFile, NothingDrawnGivesEmptyBounds) {
    const std::string path = folder.File("empty.emf");
    std::string error;
    const DcHandle h = CreateEnhMetaFileA(reference, path, kFrame, kDescription, error);
    // This also covers a failed creation, because closing handle 0 returns 0.
    ASSERT_NE(CloseEnhMetaFile(h, error), 0) << error;
    const EmfContents emf = ReadEmfFile(path);
    // Both edges of the bounds are inclusive, so a right edge below the left one means no pixels
    // at all. All zeros would instead stand for the single pixel at the origin.
    EXPECT_EQ(emf.header.bounds, (EmfRect{0, 0, -1, -1}));
    EXPECT_EQ(emf.header.bytes, std::filesystem::file_size(path));
}

TEST_F(MetafileFile, CapabilitiesAreTheReferenceDevicesOrAScreensAt96Dpi) {
    // Has no capabilities listed, so it answers 0 to each question, as a device that does not know
    // them.
    ReferenceScreen blank({});
    const DcHandle blankHandle = DeviceContextRegistry::RegisterHost(&blank);
    // A resolution of 0 marks a case where the size is not prescribed and is just checked for
    // agreement with 96 dpi.
    struct Case {
        const char* name;
        DcHandle ref;
        int32_t res[2], size[2], dpi;
    };
    const Case cases[] = {
        {"ordinary screen", reference, {1024, 768}, {320, 240}, 96},
        {"a device answering nothing", blankHandle, {0, 0}, {0, 0}, 96},
        {"no reference", 0, {0, 0}, {0, 0}, 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.File("caps.emf");
        std::string error;
        const DcHandle h = CreateEnhMetaFileA(c.ref, path, kFrame, kDescription, error);
        ASSERT_NE(h, 0) << error;
        DeviceContext& dc = *DeviceContextRegistry::Find(h);
        const int32_t horzRes = dc.GetDeviceCaps(Caps::HORZRES), vertRes = dc.GetDeviceCaps(Caps::VERTRES);
        const int32_t horzSize = dc.GetDeviceCaps(Caps::HORZSIZE), vertSize = dc.GetDeviceCaps(Caps::VERTSIZE);
        EXPECT_EQ(dc.GetDeviceCaps(Caps::LOGPIXELSX), c.dpi);
        EXPECT_EQ(dc.GetDeviceCaps(Caps::LOGPIXELSY), c.dpi);
        if (c.res[0]) {
            EXPECT_EQ(horzRes, c.res[0]);
            EXPECT_EQ(vertRes, c.res[1]);
            EXPECT_EQ(horzSize, c.size[0]);
            EXPECT_EQ(vertSize, c.size[1]);
        } else {
            // A 96-dpi screen: millimetres agree with the pixels.
            EXPECT_GT(horzRes, 0);
            EXPECT_GT(vertRes, 0);
            // An inch is 25.4 mm, so 1024 pixels at 96 dpi would be 270.9 mm; the margin of 1
            // allows for whole millimetres.
            EXPECT_NEAR(horzSize, horzRes * 25.4 / 96, 1);
            EXPECT_NEAR(vertSize, vertRes * 25.4 / 96, 1);
        }
        ASSERT_NE(CloseEnhMetaFile(h, error), 0) << error;
        // The header must repeat what the open device context answered, also when those answers
        // were not the reference's own.
        const EmfHeaderFields hf = ReadEmfFile(path).header;
        EXPECT_EQ(hf.devicePixelsX, horzRes);
        EXPECT_EQ(hf.devicePixelsY, vertRes);
        EXPECT_EQ(hf.deviceMillimetresX, horzSize);
        EXPECT_EQ(hf.deviceMillimetresY, vertSize);
    }
    // The fixture unregisters just its own screen; this one is local and must leave the registry
    // before it goes out of scope.
    DeviceContextRegistry::Unregister(blankHandle);
}

TEST_F(MetafileFile, ACreationThatCannotWriteLeavesNoFile) {
    WriteAll(folder.File("plain"), "not a folder");
    // Reading and entering stay allowed, so that the folder can still be listed below, but no file
    // can be created in it.
    std::filesystem::create_directory(folder.Path() / "locked");
    std::filesystem::permissions(folder.Path() / "locked", std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::owner_exec);
    const bool permissionsBind = geteuid() != 0;  // the superuser writes anywhere
    ASSERT_EQ(mkfifo(folder.File("pipe").c_str(), 0644), 0);  // renaming over it would replace it
    struct Case {
        const char* name;
        std::string path;
        bool applies;
    };
    // Each path fails for a different reason. The locked folder serves twice: as the parent of a
    // new file, and as a target that is itself a folder.
    const Case cases[] = {
        {"missing folder", folder.File("missing/chart.emf"), true},
        {"a file where the folder should be", folder.File("plain/chart.emf"), true},
        {"a folder that refuses writing", folder.File("locked/chart.emf"), permissionsBind},
        {"a read-only file system", "/proc/chart.emf", true},
        {"the path is a folder", folder.File("locked"), true},
        {"the path is no regular file", folder.File("pipe"), true},
        {"no name", "", true},
    };
    // Taken after the setup above, so it holds "locked", "pipe" and "plain". A temporary file left
    // behind by a failed creation would show up as a further name.
    const auto before = folder.Entries();
    for (const Case& c : cases) {
        if (!c.applies) continue;
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(CreateEnhMetaFileA(reference, c.path, kFrame, kDescription, error), 0);
        EXPECT_FALSE(error.empty());
        // The empty name has no file to look for, and the folder and the pipe exist from the
        // start.
        if (!c.path.empty() && c.path != folder.File("locked") && c.path != folder.File("pipe")) {
            EXPECT_FALSE(std::filesystem::exists(c.path));
        }
        // A rename onto the pipe would leave a regular file under the same name, which the list of
        // names alone would not show.
        EXPECT_TRUE(std::filesystem::is_fifo(folder.File("pipe")));
        EXPECT_EQ(folder.Entries(), before);
        // Entries lists the top level only, so the inside of the locked folder needs a check of
        // its own.
        EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "locked"));
    }
}

TEST_F(MetafileFile, TheTargetChangesOnlyWhenTheFileIsComplete) {
    const std::string path = folder.File("chart.emf");
    // Known old content, so that any early write to the path can be told from an untouched file.
    WriteAll(path, "the previous export");
    std::string error;

    // Given up half-way: the previous file is untouched, nothing else is left.
    DcHandle h = CreateEnhMetaFileA(reference, path + '\0', kFrame, kDescription, error);
    ASSERT_NE(h, 0) << error;
    DrawSample(*DeviceContextRegistry::Find(h));
    EXPECT_EQ(ReadAll(path), "the previous export") << "nothing reaches the path while drawing";
    EXPECT_TRUE(AbandonEnhMetaFile(h));
    // Abandoning also takes the device context out of the registry, so the handle finds nothing
    // from here on.
    EXPECT_EQ(DeviceContextRegistry::Find(h), nullptr);
    EXPECT_EQ(ReadAll(path), "the previous export");
    // The exact list shows that whatever was written while drawing is gone as well.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"chart.emf"});

    // Completed: the new metafile replaces it, and no temporary file remains.
    const MetafileHandle m = WriteSample(path, reference, error);
    ASSERT_NE(m, 0) << error;
    // The old text is gone and the new header gives the file's true length, so the replacement is
    // whole.
    EXPECT_EQ(ReadEmfFile(path).header.bytes, std::filesystem::file_size(path));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"chart.emf"});
}

TEST_F(MetafileFile, HandlesThatAreNotOpenMetafilesAreRefused) {
    std::string error;
    // The reference is a registered handle and can be found, so closing has to check what kind of
    // device context it is, not just that it exists.
    EXPECT_EQ(CloseEnhMetaFile(reference, error), 0) << "a screen is not a metafile";
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(CloseEnhMetaFile(0, error), 0);
    EXPECT_FALSE(AbandonEnhMetaFile(reference));

    // The refused calls must leave the reference registered, as it is used again here.
    const MetafileHandle m = WriteSample(folder.File("once.emf"), reference, error);
    ASSERT_NE(m, 0) << error;
    EXPECT_TRUE(DeleteEnhMetaFile(m));
    // The first call used up the handle, so a second one must report failure.
    EXPECT_FALSE(DeleteEnhMetaFile(m));
}
