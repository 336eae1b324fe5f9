// The "&EMF" menu item as the user meets it: the save dialog it opens, the
// messages it shows, the folder it leaves current, and the file it writes,
// read back by our record walker and by emf2svg.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "DuzezEvivaDiroduv/platform/DeviceContext.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "emf/FileSizeLimit.h"
#include "platform/emf/EmfReader.h"
#include "platform/emf/EmfRecordTypes.h"
#include "support/ChildProcess.h"
#include "support/ControlFixture.h"
#include "support/DataTable.h"
#include "support/FileText.h"

namespace DuzezEvivaDiroduv {
namespace {

namespace emf = platform::emf;
using platform::MenuId;

// The series has four points, (1,10), (2,30), (3,20) and (4,40); the leading element of each row
// is not one of them.
VariantArray ChartData() { return testdata::Table({{0, 1, 2, 3, 4}, {0, 10, 30, 20, 40}}); }

using testsupport::ReadAll;

// A user who browses to another folder in the dialog before answering.
struct BrowsingPrompts : ScriptedPrompts {
    std::filesystem::path browseTo;
    // Changes the folder of the whole process before it hands over the scripted answer, so the
    // export has a changed folder to put back whether the answer is a name or a cancel.
    std::optional<std::string> AnswerSaveDialog(const platform::SaveFileRequest& r) override {
        std::filesystem::current_path(browseTo);
        return ScriptedPrompts::AnswerSaveDialog(r);
    }
};

class EmfExport : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        // Remembered before a test can move the process elsewhere, because TearDown returns to it.
        startDir = std::filesystem::current_path();
        // mkdtemp writes the generated name over the six X's, so the template has to be a writable
        // array and not a pointer to a literal.
        char templ[] = "/tmp/emf-export.XXXXXX";
        dir = mkdtemp(templ);
        Draw();
    }
    void TearDown() override {
        ControlFixture::TearDown();
        // Leaving comes before the deletion, so that the process does not stay in a folder that no
        // longer exists when a test has failed midway.
        std::filesystem::current_path(startDir);
        std::filesystem::remove_all(dir);
    }
    // Kept apart from SetUp because a test that calls Recreate has to draw the chart again before
    // it exports.
    void Draw() {
        control->Title("Exported Chart");
        control->ChartType(1);
        control->RegisterData(ChartData());
        control->Refresh();
    }
    // An empty answer stands for a cancelled dialog. The assignment replaces the whole list of
    // answers, so nothing left from an earlier export can answer this one.
    void Export(std::optional<std::string> answer) {
        prompts.dialogAnswers = {answer};
        site.userChooseMenu(MenuId::mnuEMF);
    }
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename());
        // A directory iterator promises no order, so the names are sorted before tests compare
        // them with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Reads the screen's device context, whose pixel and millimetre sizes the export's header and
    // viewport are compared with.
    int32_t ScreenCaps(int32_t index) {
        return platform::DeviceContextRegistry::Find(site.ScreenDC())->GetDeviceCaps(index);
    }

    std::filesystem::path startDir, dir;
};

TEST_F(EmfExport, AsksForTheFileWithTheExportsFilterAndTitle) {
    Export(std::nullopt);
    ASSERT_EQ(prompts.dialogRequests.size(), 1u);
    const platform::SaveFileRequest& r = prompts.dialogRequests[0];
    EXPECT_EQ(r.title, "Enter name of EMF export file");
    EXPECT_EQ(r.defaultExt, "emf");
    EXPECT_EQ(r.initialDir, ".");
    // The filter holds NUL characters between its parts, so a string built from the bare pointer
    // would end after the first part. Passing sizeof less one keeps the inner NULs and drops just
    // the literal's terminator.
    static const char kFilter[] = "EMF files (*.emf)\0*.emf\0All files (*.*)\0*.*";
    EXPECT_EQ(r.filter, std::string(kFilter, sizeof kFilter - 1));
    EXPECT_TRUE(prompts.msgboxTexts.empty()) << "a cancelled dialog shows nothing";
    EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(EmfExport, WritesTheChartMappedOntoTheControlsSize) {
    // 5670 x 2835 twips are 10 x 5 cm.
    Recreate(5670, 2835);
    Draw();
    const auto path = dir / "chart.emf";
    Export(path.string());
    EXPECT_EQ(prompts.msgboxTexts, std::vector<std::string>{"EMF Export complete"});
    EXPECT_FALSE(control->dev.MetafileMode);
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"chart.emf"});

    const emf::EmfContents file = emf::ReadEmfFile(path.string());
    EXPECT_EQ(file.header.bytes, std::filesystem::file_size(path));
    EXPECT_EQ(file.header.records, file.records.size());
    // The frame is in hundredths of a millimetre: 10 cm are 100 mm, hence 10000, and 5 cm give
    // 5000.
    EXPECT_EQ(file.header.frame, (emf::EmfRect{0, 0, 10000, 5000}));
    // The explicit length is needed because of the inner NULs: 7 characters and a NUL, 10
    // characters and a NUL, then one more NUL to end the list make 20.
    EXPECT_EQ(file.header.description, std::u16string(u"Orvinta\0EMF output\0\0", 20));
    // Handle index 0 is reserved for the metafile itself, so the header's count is one more than
    // the highest index used. Each of these three create records starts with the index it fills.
    uint32_t highestIndex = 0;
    for (uint32_t type : {emf::Record::CreatePen, emf::Record::CreateBrushIndirect, emf::Record::ExtCreateFontIndirectW})
        for (const auto& r : file.OfType(type)) highestIndex = std::max(highestIndex, r.U32(0));
    EXPECT_EQ(file.header.handles, highestIndex + 1);
    EXPECT_EQ(file.records.back().type, emf::Record::Eof);
    EXPECT_EQ(file.header.devicePixelsX, ScreenCaps(platform::Caps::HORZRES));
    EXPECT_EQ(file.header.deviceMillimetresX, ScreenCaps(platform::Caps::HORZSIZE));

    // Reports a missing record with EXPECT, since a fatal assertion cannot be used in a lambda
    // that returns a value; the empty view lets the remaining checks compile and run on.
    const auto first = [&](uint32_t type) {
        const auto found = file.OfType(type);
        EXPECT_FALSE(found.empty()) << "record type " << type;
        return found.empty() ? emf::EmfRecordView{} : found.front();
    };
    // Map mode 8 is MM_ANISOTROPIC, in which the window and viewport extents below set the scale
    // of each axis separately.
    EXPECT_EQ(first(emf::Record::SetMapMode).U32(0), 8u);
    const auto window = first(emf::Record::SetWindowExtEx);
    // The window is the chart's size at 300 units per inch: 10 cm / 2.54 * 300 = 1181.1, which
    // rounds to 1181, and 5 cm give 590.55, which rounds to 591.
    EXPECT_EQ(window.I32(0), 1181);
    EXPECT_EQ(window.I32(4), 591);
    const auto viewport = first(emf::Record::SetViewportExtEx);
    // The viewport is the same size in screen pixels: 100 mm across times the screen's pixels per
    // millimetre, and 50 mm down in the next check.
    EXPECT_EQ(viewport.I32(0), ToLong(100.0 * ScreenCaps(platform::Caps::HORZRES) /
                                      ScreenCaps(platform::Caps::HORZSIZE)));
    EXPECT_EQ(viewport.I32(4), ToLong(50.0 * ScreenCaps(platform::Caps::VERTRES) /
                                      ScreenCaps(platform::Caps::VERTSIZE)));
    EXPECT_EQ(first(emf::Record::SetBkMode).U32(0), 1u);
    // What was drawn lies on the picture: the bounds (device units) inside the viewport.
    EXPECT_GE(file.header.bounds.left, 0);
    EXPECT_GE(file.header.bounds.top, 0);
    EXPECT_LE(file.header.bounds.right, viewport.I32(0));
    EXPECT_LE(file.header.bounds.bottom, viewport.I32(4));
    // The checks above would also pass for empty bounds at the origin; this one demands that the
    // drawing reaches past the middle of the picture.
    EXPECT_GT(file.header.bounds.right, viewport.I32(0) / 2);

    std::vector<std::string> texts;
    for (const auto& r : file.OfType(emf::Record::ExtTextOutW)) texts.push_back(emf::DecodeText(r).text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Exported Chart"), texts.end());
    EXPECT_FALSE(file.OfType(emf::Record::LineTo).empty()) << "the series and the axes";
    // Drawn at 300 units per inch: the whole chart lies inside the window extents.
    for (const auto& r : file.OfType(emf::Record::LineTo)) {
        EXPECT_GE(r.I32(0), 0);
        EXPECT_LE(r.I32(0), 1181);
        EXPECT_GE(r.I32(4), 0);
        EXPECT_LE(r.I32(4), 591);
    }

    const std::string svg = (dir / "chart.svg").string();
    ASSERT_EQ(testsupport::RunCommand({"emf2svg-conv", "-i", path.string(), "-o", svg}), 0);
    const std::string converted = ReadAll(svg);
    EXPECT_NE(converted.find("Exported Chart"), std::string::npos);
    EXPECT_NE(converted.find("<path"), std::string::npos);
    std::filesystem::remove(svg);
}

// A whole chart, as another program sees it: emf2svg turns the export into
// SVG with the series line, the bars and the frame as paths, and every text
// of the chart; the bars' fills are regions, which emf2svg only lists.
TEST_F(EmfExport, AnotherReaderSeesTheChartsLinesBarsAndTexts) {
    control->RegisterData(testdata::Table({{0, 1, 2, 3, 4}, {0, 10, 30, 20, 40}, {-4, 5, 15, 25, 35}}));
    // Colours carry red in the lowest byte, so 255 comes out as #FF0000 in the SVG and 65280,
    // which is 0x00FF00, as #00FF00.
    control->SetSeriesOptions(1, 1, 255, "Measured");  // red
    control->SetSeriesOptions(1, 2, 65280, "Fitted");  // green bars
    control->DisplayLegend(true);
    control->XAxisLabel("Time");
    control->YAxisLabel("Counts");
    // A range of 0 to 40 in steps of 10 fixes the Y labels, so that 0, 10 and 40 can be looked for
    // by name below.
    control->YAxisMin(0);
    control->YAxisMax(40);
    control->YTickInterval(10);
    control->Refresh();
    const auto path = dir / "chart.emf";
    Export(path.string());
    ASSERT_EQ(prompts.msgboxTexts, std::vector<std::string>{"EMF Export complete"});

    const std::string svgPath = (dir / "chart.svg").string();
    std::string dump;
    ASSERT_EQ(testsupport::RunCommand({"emf2svg-conv", "-v", "-i", path.string(), "-o", svgPath}, &dump), 0);
    const std::string svg = ReadAll(svgPath);

    std::vector<std::string> texts;
    std::map<std::string, std::string> attributesOf;
    // Group 1 takes the attributes of a text element and group 2 its characters up to the first
    // closing bracket.
    const std::regex text(R"re(<text ([^>]*)><!\[CDATA\[([^\]]*)\]\]></text>)re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it) {
        texts.push_back((*it)[2]);
        // Keyed by the text itself, so a text that is drawn more than once keeps the attributes of
        // its last element.
        attributesOf[(*it)[2]] = (*it)[1];
    }
    // Whole texts are compared, so the label "1" is not satisfied by the one in "10".
    for (const char* expected : {"Exported Chart", "Measured", "Fitted", "Time", "Counts", "1", "4", "0", "10", "40"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected << " in " << svg;

    EXPECT_NE(attributesOf["Counts"].find("rotate(-90"), std::string::npos) << "the Y axis label runs upwards";
    EXPECT_NE(attributesOf["Exported Chart"].find("font-weight=\"700\""), std::string::npos);
    // Looking up an absent text would yield an empty string and let this negative check pass; the
    // loop above has already demanded that "Time" is there.
    EXPECT_EQ(attributesOf["Time"].find("rotate("), std::string::npos);

    int redLines = 0, greenOutlines = 0, blackOutlines = 0;
    const std::regex pathElement(R"re(<path d="([^"]*)" stroke="(#[0-9A-F]{6})")re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pathElement); it != std::sregex_iterator(); ++it) {
        // A Z command closes the path, which tells the outlines of bars and frame from the open
        // segments of the line series.
        const bool closed = (*it)[1].str().find('Z') != std::string::npos;
        redLines += !closed && (*it)[2] == "#FF0000";
        greenOutlines += closed && (*it)[2] == "#00FF00";
        blackOutlines += closed && (*it)[2] == "#000000";
    }
    // Four points are joined by three segments, and the sample in the legend makes four.
    EXPECT_EQ(redLines, 4) << "the line series' three segments and its legend sample";
    EXPECT_EQ(greenOutlines, 3) << "one outline per bar, between neighbouring points";
    EXPECT_GE(blackOutlines, 1) << "the frame";
    size_t fills = 0;
    // The search resumes one character after each hit, so every occurrence in the verbose listing
    // is counted once.
    for (size_t at = dump.find("U_EMR_FILLRGN"); at != std::string::npos; at = dump.find("U_EMR_FILLRGN", at + 1))
        ++fills;
    EXPECT_EQ(fills, 3u) << "one filled region per bar";
    EXPECT_NE(dump.find("rects: 0:{"), std::string::npos) << "the regions carry their rectangles";
}

TEST_F(EmfExport, ANameWithoutExtensionGetsEmf) {
    Export((dir / "chart").string());
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"chart.emf"});
    EXPECT_EQ(prompts.msgboxTexts, std::vector<std::string>{"EMF Export complete"});
}

TEST_F(EmfExport, TheCurrentFolderIsTheSameAfterTheDialogBrowsed) {
    BrowsingPrompts browsing;
    browsing.browseTo = dir;
    site.setPromptResponder(&browsing);
    const auto before = std::filesystem::current_path();
    // Runs the menu item once with a file name and once with an empty answer, as both ways out of
    // the dialog must restore the folder.
    for (std::optional<std::string> answer : {std::optional<std::string>((dir / "a.emf").string()),
                                              std::optional<std::string>()}) {
        browsing.dialogAnswers = {answer};
        site.userChooseMenu(MenuId::mnuEMF);
        EXPECT_EQ(std::filesystem::current_path(), before) << (answer ? "saved" : "cancelled");
    }
    // The local responder is destroyed when the test ends, before TearDown runs, so the site is
    // given the fixture's own prompts again.
    site.setPromptResponder(&prompts);
}

TEST_F(EmfExport, AFileThatCannotBeCreatedIsReportedAndNotLeft) {
    Export((dir / "missing" / "chart.emf").string());
    ASSERT_EQ(prompts.msgboxTexts.size(), 1u);
    // An rfind limited to position 0 that returns 0 means "starts with"; the rest of the message
    // is left open.
    EXPECT_EQ(prompts.msgboxTexts[0].rfind("Metafile creation failed : ", 0), 0u) << prompts.msgboxTexts[0];
    EXPECT_TRUE(FolderEntries().empty());
    EXPECT_FALSE(control->dev.MetafileMode);
}

// The file is created, then the drawing fails (a zero tick step divides by
// zero): the user hears of the error, not of success, and neither a partial
// file nor a changed previous export is left.
TEST_F(EmfExport, ADrawingThatFailsLeavesNoPartialFile) {
    control->YAxisMin(1);
    control->YAxisMax(10);
    control->YTickInterval(0);
    const auto path = dir / "chart.emf";
    // The new file has to come first: the second pass leaves chart.emf in the folder, where the
    // first expects it empty.
    for (bool previousExport : {false, true}) {
        SCOPED_TRACE(previousExport ? "over a previous export" : "new file");
        // The temporary stream is closed at the end of this statement, so the old content is on
        // disk before the export starts.
        if (previousExport) std::ofstream(path) << "previous export";
        // Messages pile up across the passes, and the count below is meant for one export.
        prompts.msgboxTexts.clear();
        Export(path.string());
        ASSERT_EQ(prompts.msgboxTexts.size(), 1u);
        EXPECT_EQ(prompts.msgboxTexts[0],
                  "An error occurred while performing the EMF Export: "
                  "Error 11 plotting graph: Division by zero Division by zero");
        EXPECT_FALSE(control->dev.MetafileMode);
        if (previousExport) {
            // The content shows that the old file was not truncated, and the folder listing that
            // no second file was left beside it.
            EXPECT_EQ(ReadAll(path), "previous export");
            EXPECT_EQ(FolderEntries(), std::vector<std::string>{"chart.emf"});
        } else {
            EXPECT_TRUE(FolderEntries().empty());
        }
    }
    // The screen still draws afterwards.
    control->YTickInterval(1);
    EXPECT_NO_THROW(control->Refresh());
}

// The file system refuses the metafile's bytes: the export reports the
// failure instead of success and leaves no file.
TEST_F(EmfExport, AFileThatCannotBeCompletedIsNotReportedAsExported) {
    const auto path = dir / "chart.emf";
    {
        // The limit lives in its own block, so that it ends before the results are checked. At 512
        // bytes the chart's metafile does not fit.
        emftest::FileSizeLimit limit(512);
        Export(path.string());
    }
    ASSERT_EQ(prompts.msgboxTexts.size(), 1u);
    EXPECT_EQ(prompts.msgboxTexts[0].rfind("An error occurred while performing the EMF Export: ", 0), 0u)
        << prompts.msgboxTexts[0];
    // This is the system's own text for the refused write, so the cause reaches the user along
    // with the failure.
    EXPECT_NE(prompts.msgboxTexts[0].find("File too large"), std::string::npos) << prompts.msgboxTexts[0];
    EXPECT_TRUE(FolderEntries().empty());
    EXPECT_FALSE(control->dev.MetafileMode);
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
