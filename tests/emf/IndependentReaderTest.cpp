// The metafile read by a reader that is not ours: emf2svg converts it to
// SVG, where the lines, the outline and the turned text must appear where
// they were drawn (device units: a quarter of the logical ones), and its
// record dump must agree with the header and show the region's rectangles.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "support/ChildProcess.h"
#include "EmfTestSupport.h"
#include "platform/emf/EmfReader.h"
#include "support/FileText.h"

using namespace emftest;
using namespace DuzezEvivaDiroduv::platform::emf;

namespace {

// One path element of the SVG: its points in drawing order, whether it is closed, and the whole
// tag, kept so that stroke and fill can be checked later.
struct SvgPath {
    std::vector<std::pair<double, double>> points;
    bool closed = false;
    std::string element;
};

// Finds the path elements by pattern, not with an XML parser. Within the d attribute it takes each
// "x,y" pair as a point and ignores the command letters, so "M 25,25 L 250,25" gives two points.
std::vector<SvgPath> PathsOf(const std::string& svg) {
    std::vector<SvgPath> paths;
    const std::regex pathElement(R"re(<path d="([^"]*)"[^>]*>)re");
    const std::regex point(R"re((-?[0-9.]+),(-?[0-9.]+))re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pathElement); it != std::sregex_iterator(); ++it) {
        SvgPath p;
        p.element = (*it)[0];
        const std::string d = (*it)[1];
        for (auto pt = std::sregex_iterator(d.begin(), d.end(), point); pt != std::sregex_iterator(); ++pt)
            p.points.emplace_back(std::stod((*pt)[1]), std::stod((*pt)[2]));
        // Z is the SVG command that joins the end to the start, which tells the polygon from the
        // open lines.
        p.closed = d.find('Z') != std::string::npos;
        paths.push_back(p);
    }
    return paths;
}

// A path through the device points of these logical points.
bool HasPath(const std::vector<SvgPath>& paths, const std::vector<DevicePoint>& logical, bool closed) {
    for (const SvgPath& p : paths) {
        // Points must agree in number and order, starting from the same one. The logical point
        // (1000, 500) is looked for at (250, 125), with 0.05 of a device unit left for rounding in
        // the printed numbers.
        if (p.closed != closed || p.points.size() != logical.size()) continue;
        bool same = true;
        for (size_t i = 0; i < logical.size(); ++i)
            same = same && std::abs(p.points[i].first - logical[i].x / 4.0) < 0.05 &&
                   std::abs(p.points[i].second - logical[i].y / 4.0) < 0.05;
        if (same) return true;
    }
    return false;
}

using testsupport::ReadAll;

// Writes the sample anew for each test. The folder is declared before emfPath, whose initialiser
// uses it, and the screen is unregistered in TearDown while it still exists.
class IndependentReader : public ::testing::Test {
protected:
    void SetUp() override {
        // The shell's "command -v" fails when the program cannot be found. GTEST_SKIP returns from
        // SetUp at once, so no metafile is written and the test body does not run.
        if (testsupport::RunCommand({"sh", "-c", "command -v emf2svg-conv"}) != 0)
            GTEST_SKIP() << "emf2svg-conv is not installed";
        reference = DeviceContextRegistry::RegisterHost(&screen);
        std::string error;
        ASSERT_NE(WriteSample(emfPath, reference, error), 0) << error;
    }
    void TearDown() override { DeviceContextRegistry::Unregister(reference); }

    ScratchFolder folder;
    ReferenceScreen screen{OrdinaryScreenCaps()};
    DcHandle reference = 0;
    std::string emfPath = folder.File("chart.emf");
};

}  // namespace

TEST_F(IndependentReader, SvgShowsTheLinesTheOutlineAndTheTurnedText) {
    const std::string svgPath = folder.File("chart.svg");
    ASSERT_EQ(testsupport::RunCommand({"emf2svg-conv", "-i", emfPath, "-o", svgPath}), 0);
    const std::string svg = ReadAll(svgPath);
    const auto paths = PathsOf(svg);

    // The two LineTo calls are expected as two separate paths of two points each: (25, 25) to
    // (250, 25), then (250, 25) to (250, 125).
    EXPECT_TRUE(HasPath(paths, {kLinePath[0], kLinePath[1]}, false)) << svg;
    EXPECT_TRUE(HasPath(paths, {kLinePath[1], kLinePath[2]}, false)) << svg;
    // The corners become (50, 50), (100, 50) and (75, 100). Stopping here on failure ensures that
    // the loop below meets at least one closed path.
    ASSERT_TRUE(HasPath(paths, kTriangle, true)) << svg;
    for (const SvgPath& p : paths) {
        // The pen's 0x0000FF is red because GDI colours keep red in the lowest byte; SVG writes
        // red first.
        EXPECT_NE(p.element.find("stroke=\"#FF0000\""), std::string::npos) << p.element;
        if (p.closed) {
            EXPECT_NE(p.element.find("fill=\"none\""), std::string::npos) << "an outline, not a fill";
        }
    }

    const std::regex textElement(R"re(<text ([^>]*)><!\[CDATA\[([^\]]*)\]\]></text>)re");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(svg, m, textElement)) << svg;
    const std::string attributes = m[1];
    EXPECT_EQ(m[2], kText);
    EXPECT_NE(attributes.find("font-family=\"Arial\""), std::string::npos) << attributes;
    EXPECT_NE(attributes.find("font-weight=\"700\""), std::string::npos) << attributes;
    // SVG angles run clockwise, so an escapement of 900 tenths of a degree counter-clockwise comes
    // out as -90.
    EXPECT_NE(attributes.find("rotate(-90"), std::string::npos) << "turned a quarter counter-clockwise";
    // The text point (600, 400) divided by four.
    EXPECT_NE(attributes.find("x=\"150.0000\""), std::string::npos) << attributes;
    EXPECT_NE(attributes.find("y=\"100.0000\""), std::string::npos) << attributes;
    EXPECT_NE(attributes.find("font-size=\"10.0000\""), std::string::npos) << "40 logical units";
}

TEST_F(IndependentReader, RecordDumpAgreesWithTheHeaderAndShowsTheRegion) {
    std::string dump;
    ASSERT_EQ(testsupport::RunCommand({"emf2svg-conv", "-v", "-i", emfPath, "-o", folder.File("dump.svg")}, &dump),
              0);
    const EmfContents ours = ReadEmfFile(emfPath);

    // Captures the record number and the type number; the comparison needs just the second.
    const std::regex recordLine(R"re(U_EMR_[A-Z0-9_]+ +record: +([0-9]+) +type:([0-9]+))re");
    std::vector<uint32_t> types;
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), recordLine); it != std::sregex_iterator(); ++it)
        types.push_back(static_cast<uint32_t>(std::stoul((*it)[2])));
    std::vector<uint32_t> ourTypes;
    for (const auto& r : ours.records) ourTypes.push_back(r.type);
    // Both readers must see the same records in the same order, so an error shared by our writer
    // and our reader still shows up here.
    EXPECT_EQ(types, ourTypes);

    // Reads the number after the first "name: " in the dump. A name that is not found gives 0,
    // which fails the comparisons below, as neither the file size nor the record count is 0.
    const auto field = [&](const std::string& name) {
        std::smatch m;
        const std::regex re(name + R"re(: +([0-9]+))re");
        return std::regex_search(dump, m, re) ? std::stoul(m[1]) : 0ul;
    };
    EXPECT_EQ(field("nBytes"), std::filesystem::file_size(emfPath));
    EXPECT_EQ(field("nRecords"), types.size());
    EXPECT_NE(dump.find("rclFrame:       {0,0,10000,5000}"), std::string::npos);
    EXPECT_NE(dump.find("Desc. A:  Orvinta"), std::string::npos);
    EXPECT_NE(dump.find("Desc. B:  EMF output"), std::string::npos);
    // The region's rectangle stays in logical units, unlike the SVG coordinates: x 600 to 700, y
    // 120 to 220. One rectangle of four 32-bit numbers makes the 16 bytes.
    EXPECT_NE(dump.find("nCount:1 nRgnSize:16 rclBounds:{600,120,700,220}  rects: 0:{600,120,700,220}"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("lfEscapement:900"), std::string::npos);
    EXPECT_NE(dump.find("string16:<" + kText + ">"), std::string::npos);
}
