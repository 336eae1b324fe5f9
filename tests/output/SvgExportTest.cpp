// ExportSvg as a user meets it: the file read back by independent readers
// (libxml2's xmllint parses it, librsvg's rsvg-convert draws it), its texts,
// lines and fills found with Qt's XML reader, and its picture compared with
// the drawing surface's pixels at the same size.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "DuzezEvivaDiroduv/MemberTable.h"
#include "overlay/StreamRecords.h"
#include "shell/Dispatch.h"
#include "support/ChildProcess.h"
#include "support/ControlFixture.h"
#include "support/DataTable.h"
#include "support/FileText.h"

namespace DuzezEvivaDiroduv {
namespace {

using platform::PictureId;
using testsupport::RunCommand;

// One element of the document: its name, attributes and text.
struct Element {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;
    std::string Attr(const std::string& key) const {
        auto it = attributes.find(key);
        return it == attributes.end() ? std::string() : it->second;
    }
};

std::vector<Element> ReadSvg(const std::string& path, std::string& error) {
    QFile file(QString::fromStdString(path));
    std::vector<Element> out;
    if (!file.open(QIODevice::ReadOnly)) {
        error = "cannot open";
        return out;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        Element e;
        e.name = xml.name().toString().toStdString();
        for (const QXmlStreamAttribute& a : xml.attributes())
            e.attributes[a.qualifiedName().toString().toStdString()] = a.value().toString().toStdString();
        if (e.name == "text") e.text = xml.readElementText().toStdString();
        out.push_back(e);
    }
    if (xml.hasError()) error = xml.errorString().toStdString();
    return out;
}

std::vector<std::pair<double, double>> Points(const Element& e) {
    std::vector<std::pair<double, double>> points;
    std::istringstream in(e.Attr("points"));
    double x, y;
    char comma;
    while (in >> x >> comma >> y) points.push_back({x, y});
    return points;
}

// How two pictures of one size differ: the share of pixels whose colour is
// off by more than a quarter of the range in some channel; and the share of
// each picture's ink (pixels far from white) with no ink in the other within
// a pixel, which smooth edges do not make but a missing or extra element does.
struct Difference {
    double differing = 1, lost = 1, added = 1;
};
bool Ink(QRgb p) { return std::min({qRed(p), qGreen(p), qBlue(p)}) < 160; }
double UnmatchedInk(const QImage& from, const QImage& in) {
    int64_t ink = 0, unmatched = 0;
    for (int row = 0; row < from.height(); ++row)
        for (int col = 0; col < from.width(); ++col) {
            if (!Ink(from.pixel(col, row))) continue;
            ++ink;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = in.valid(col + dx, row + dy) && Ink(in.pixel(col + dx, row + dy));
            unmatched += !near;
        }
    return ink ? double(unmatched) / ink : 0;
}
Difference Compare(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return {};
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int64_t differing = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            differing += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                   std::abs(qBlue(p) - qBlue(q))}) > 64;
        }
    return {differing / (double(x.width()) * x.height()), UnmatchedInk(x, y), UnmatchedInk(y, x)};
}

class SvgExport : public ControlFixture {
public:
    void SetUp() override {
        ControlFixture::SetUp();
        dir = std::filesystem::temp_directory_path() / ("ded-svg-export-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        ControlFixture::TearDown();
        std::filesystem::remove_all(dir);
    }

    // Lines with markers, a legend, a title and both axis labels.
    void DrawLineChart() { DrawLines(2); }
    void DrawLines(int32_t marker) {
        control->Title("Exported Chart");
        control->XAxisLabel("elapsed time");
        control->YAxisLabel("level");
        control->DisplayLegend(true);
        control->ChartType(1);
        control->PlotPoints(marker != 0);
        control->RegisterData(testdata::Table({{0, 0, 1, 2, 3, 4, 5, 6}, {0, 10, 30, 20, 40, 35, 12, 28}}));
        control->SetSeriesOptions(1, 1, 0x2060C0, "sensor", marker, 1, 2);
        control->Refresh();
    }
    void DrawBarChart() {
        control->Title("Bars");
        control->ChartType(2);
        control->RegisterData(testdata::Table({{0, 1, 2, 3, 4}, {0, 5, 9, 3, 7}}));
        control->SetSeriesOptions(1, 1, 0x30A050, "count", 0, 1, 1);
        control->YAxisMin(0);
        control->YAxisMax(10);
        control->Refresh();
    }
    std::string Export() {
        const std::string path = (dir / "chart.svg").string();
        control->ExportSvg(path);
        return path;
    }
    const QImage& Surface() { return site.pictureBox(PictureId::Picture_graph).image(); }
    std::filesystem::path dir;
};

TEST_F(SvgExport, IndependentReadersDrawWhatTheSurfaceShows) {
    struct Case {
        const char* label;
        void (SvgExport::*draw)();
        float width, height;  // twips
    };
    const Case cases[] = {{"lines and markers", &SvgExport::DrawLineChart, 4755, 3315},
                          {"bars", &SvgExport::DrawBarChart, 4755, 3315},
                          {"lines, 800 x 600", &SvgExport::DrawLineChart, 12000, 9000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Recreate(c.width, c.height);
        (this->*c.draw)();
        const std::string svg = Export();

        std::string said;
        EXPECT_EQ(RunCommand({"xmllint", "--noout", svg}, &said, {}, true), 0) << said;
        const std::string png = (dir / "drawn.png").string();
        const QImage& surface = Surface();
        ASSERT_EQ(RunCommand({"rsvg-convert", "-w", std::to_string(surface.width()), "-h",
                              std::to_string(surface.height()), svg, "-o", png},
                             &said, {}, true),
                  0)
            << said;
        const QImage drawn(QString::fromStdString(png));
        ASSERT_EQ(drawn.size(), surface.size()) << "the document has the surface's size";
        // Smooth edges and the reader's own glyphs make the only differences:
        // at most 1.5% of the pixels, and no element lost or added.
        const Difference d = Compare(surface, drawn);
        EXPECT_LE(d.differing, 0.015);
        EXPECT_LE(d.lost, 0.005);
        EXPECT_LE(d.added, 0.005);
    }
}

TEST_F(SvgExport, TextsCarryTheirFontSizeWeightAndTurn) {
    DrawLineChart();
    const std::vector<Element> doc = [&] {
        std::string error;
        auto d = ReadSvg(Export(), error);
        EXPECT_EQ(error, "");
        return d;
    }();
    ASSERT_FALSE(doc.empty());
    EXPECT_EQ(doc[0].name, "svg");
    EXPECT_EQ(doc[0].Attr("version"), "1.1");
    EXPECT_EQ(doc[0].Attr("width"), std::to_string(Surface().width()));
    EXPECT_EQ(doc[0].Attr("height"), std::to_string(Surface().height()));

    // Every text of the chart, as the graphics stream records them, once each.
    int32_t count = 0;
    const Variant stream = control->GraphicsStream(count);
    std::multiset<std::string> recorded, written;
    for (const auto& r : testdata::Records(stream, count))
        if (r.kind == 14) recorded.insert(CStr(r.fields.at(3)));
    std::map<std::string, Element> byText;
    for (const Element& e : doc)
        if (e.name == "text") {
            written.insert(e.text);
            byText[e.text] = e;
        }
    EXPECT_EQ(written, recorded);

    // The chart's text font is TitleFont: its face, and its size in pixels
    // of the 96-dpi surface; bold for the title, labels and legend.
    const std::string face = control->TitleFont()->Name;
    const std::string size = [&] {
        std::ostringstream s;
        s << std::lround(control->TitleFont()->Size * 96 / 72);
        return s.str();
    }();
    struct Expect {
        const char* text;
        const char* weight;
        const char* turn;  // the start of the transform, empty for none
    };
    for (const Expect& e : {Expect{"Exported Chart", "700", ""}, Expect{"level", "700", "rotate(-90 "},
                            Expect{"elapsed time", "700", ""}, Expect{"sensor", "700", ""}, Expect{"40", "400", ""}}) {
        SCOPED_TRACE(e.text);
        ASSERT_TRUE(byText.count(e.text));
        const Element& t = byText[e.text];
        EXPECT_EQ(t.Attr("font-family").rfind("'" + face + "'", 0), 0u) << t.Attr("font-family");
        EXPECT_EQ(t.Attr("font-size"), size);
        EXPECT_EQ(t.Attr("font-weight"), e.weight);
        EXPECT_EQ(t.Attr("transform").rfind(e.turn, 0), 0u) << t.Attr("transform");
    }
}

// Markup characters, characters XML does not allow and bytes that are no
// UTF-8 still give a document every reader takes, with the text kept.
TEST_F(SvgExport, AnyTextGivesAWellFormedDocument) {
    DrawLineChart();
    control->Title("a & b <c> \"d\" \x01\t\xff \xc2\xb5");
    control->Refresh();
    const std::string path = Export();
    std::string said;
    EXPECT_EQ(RunCommand({"xmllint", "--noout", path}, &said, {}, true), 0) << said;
    std::string error;
    bool found = false;
    for (const Element& e : ReadSvg(path, error))
        found |= e.name == "text" && e.text == "a & b <c> \"d\" \xef\xbf\xbd\t\xc3\xbf \xc2\xb5";
    EXPECT_EQ(error, "");
    EXPECT_TRUE(found) << "U+FFFD for the control character, y with diaeresis for the stray byte, the tab kept";
}

TEST_F(SvgExport, ASeriesLineIsOnePolylineClippedToThePlot) {
    DrawLines(0);  // markers, drawn between the segments, would end the polyline
    const auto polylinesOfSeries = [&] {
        std::string error;
        std::vector<Element> found;
        for (const Element& e : ReadSvg(Export(), error))
            if (e.name == "polyline" && e.Attr("stroke") == "#c06020") found.push_back(e);
        return found;
    };
    // The whole view: the seven points joined, in one element with the
    // series' weight (beside the legend's sample, a single segment).
    std::vector<Element> lines = polylinesOfSeries();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Points(lines[0]).size(), 2u);
    EXPECT_EQ(Points(lines[1]).size(), 7u);
    EXPECT_EQ(lines[1].Attr("stroke-width"), "2");

    // A view of the middle: the line reaches the frame and stops there.
    control->XAxisMin(1.5);
    control->XAxisMax(4.5);
    control->YAxisMin(15);
    control->YAxisMax(38);
    control->Refresh();
    const Quad plot = control->geo.PlotRect;  // twips
    lines = polylinesOfSeries();
    ASSERT_GE(lines.size(), 2u);
    size_t points = 0;
    for (size_t i = 1; i < lines.size(); ++i)  // the legend's sample first
        for (const auto& [x, y] : Points(lines[i])) {
            ++points;
            EXPECT_GE(x * 15, plot[1] - 15);
            EXPECT_LE(x * 15, plot[2] + 15);
            EXPECT_GE(y * 15, plot[3] - 15);
            EXPECT_LE(y * 15, plot[4] + 15);
        }
    EXPECT_GE(points, 4u);
}

// Each filled polygon of the chart (the bars) is one filled polygon of the document.
TEST_F(SvgExport, BarsAreFilledPolygons) {
    DrawBarChart();
    int32_t count = 0;
    const Variant stream = control->GraphicsStream(count);
    int recorded = 0;
    for (const auto& r : testdata::Records(stream, count)) recorded += r.kind == 12 && r.N(4) == 0x30A050;
    std::string error;
    int filled = 0;
    for (const Element& e : ReadSvg(Export(), error))
        filled += e.name == "polygon" && e.Attr("fill") == "#50a030" && e.Attr("stroke") == "none";
    EXPECT_EQ(error, "");
    EXPECT_GE(recorded, 3);
    EXPECT_EQ(filled, recorded);
}

// The highlight is drawn in not-XOR on the surface; the document shows it as
// it looks there over the white background, in the pen's own colour.
// Exporting leaves the screen, its drawing mode and the mapping as they were.
TEST_F(SvgExport, TheHighlightShowsAsOnWhiteAndTheScreenIsUntouched) {
    DrawLineChart();
    control->SelectPoint(1, 1, 4, true);
    control->Refresh();
    const QImage before = Surface().copy();
    const DeviceMapping mapping = control->dev;
    const int16_t drawMode = site.pictureBox(PictureId::Picture_graph).DrawMode();

    std::string error;
    const std::vector<Element> doc = ReadSvg(Export(), error);
    EXPECT_EQ(Surface(), before);
    EXPECT_EQ(site.pictureBox(PictureId::Picture_graph).DrawMode(), drawMode);
    EXPECT_EQ(control->dev.DrawDC, mapping.DrawDC);
    EXPECT_EQ(control->dev.DeviceScale, mapping.DeviceScale);
    EXPECT_FALSE(control->dev.SurfaceExportMode);

    // The square of 113 twips around the point: about 7.5 pixels a side.
    int squares = 0;
    for (const Element& e : doc) {
        if (e.name != "polygon" || e.Attr("stroke") != "#000000") continue;
        const auto p = Points(e);
        if (p.size() == 4 && std::abs(p[1].first - p[0].first - 7.5) <= 1 && std::abs(p[2].second - p[1].second - 7.5) <= 1)
            ++squares;
    }
    EXPECT_EQ(squares, 1);
}

TEST_F(SvgExport, AFileThatCannotBeWrittenIsError75AndLeavesWhatWasThere) {
    DrawLineChart();
    const std::string kept = (dir / "kept.svg").string();
    std::ofstream(kept) << "old";
    const struct {
        std::string path;
        const char* what;
    } cases[] = {{(dir / "no-such-folder" / "c.svg").string(), "a missing folder"},
                 {dir.string(), "a folder"},
                 {"", "no name"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            control->ExportSvg(c.path);
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), 75);
            EXPECT_NE(e.Description().find("Cannot write the SVG file"), std::string::npos) << e.Description();
        }
    }
    EXPECT_FALSE(control->dev.SurfaceExportMode);
    EXPECT_EQ(testsupport::ReadAll(kept), "old");
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 1u) << "no temporary file is left";
}

TEST_F(SvgExport, TheMemberIsReachedByNameAfterTheOthers) {
    DrawLineChart();
    const MemberInfo* m = FindMember("exportsvg", MemberKind::Method);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->dispid, FindMember("ZoomForward", MemberKind::Method)->dispid + 1);
    const std::string path = (dir / "by-name.svg").string();
    DispatchArgs args{std::optional<Variant>(Variant(path))};
    Invoke(*control, "ExportSvg", MemberKind::Method, args);
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
