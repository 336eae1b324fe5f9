// The texts of an exported chart as another reader sets them: emf2svg turns
// the metafile into SVG, whose texts are set in the reader's own copy of
// the face (here measured with that face through Qt, and seen in the
// picture rsvg-convert draws). Every legend text lies within the chart and
// the reader's picture, and every Y tick label ends left of the axis, also
// where the chart's font is larger than the control's, which the screen
// measures with.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <array>
#include <filesystem>
#include <regex>

#include "support/ChildProcess.h"
#include "support/ControlFixture.h"
#include "support/DataTable.h"
#include "support/FileText.h"

namespace DuzezEvivaDiroduv {
namespace {

constexpr float kTwipsPerPixel = 15;
constexpr int kWidth = 800, kHeight = 600;
const std::string kLongLegend = "Communications and Journalism";

struct SvgText {
    double x, y, size;
    bool bold;
    std::string text;
};

struct SvgPicture {
    double width = 0, height = 0;
    double shiftX = 0, shiftY = 0;  // the reader's translate: its picture starts there
    std::vector<SvgText> texts;
    std::vector<std::array<double, 4>> lines;  // two-point paths: x1, y1, x2, y2
};

SvgPicture ReadSvg(const std::string& svg) {
    SvgPicture p;
    std::smatch m;
    if (std::regex_search(svg, m, std::regex(R"re(<svg[^>]* width="([0-9.]+)" height="([0-9.]+)")re")))
        p.width = std::stod(m[1]), p.height = std::stod(m[2]);
    if (std::regex_search(svg, m, std::regex(R"re(translate\((-?[0-9.]+), (-?[0-9.]+)\))re")))
        p.shiftX = std::stod(m[1]), p.shiftY = std::stod(m[2]);
    const std::regex text(
        R"re(<text [^>]*font-weight="([0-9]+)"[^>]* x="(-?[0-9.]+)" y="(-?[0-9.]+)" font-size="([0-9.]+)"[^>]*><!\[CDATA\[([^\]]*)\]\]>)re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it)
        p.texts.push_back({std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), std::stoi((*it)[1]) >= 600,
                           (*it)[5]});
    const std::regex line(R"re(<path d="M (-?[0-9.]+),(-?[0-9.]+) L (-?[0-9.]+),(-?[0-9.]+) ")re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), line); it != std::sregex_iterator(); ++it)
        p.lines.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
    return p;
}

// The advance of the text in the reader's face (Arial as fontconfig gives
// it to every reader on this machine), at that size in pixels.
double ReaderWidth(const SvgText& t) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(1000);  // measured large, so no hinting rounds the advances
    font.setBold(t.bold);
    return QFontMetricsF(font).horizontalAdvance(QString::fromStdString(t.text)) * t.size / 1000;
}

class ReaderTextRoom : public ControlFixture {
protected:
    void SetUp() override {
        if (testsupport::RunCommand({"sh", "-c", "command -v emf2svg-conv && command -v rsvg-convert"}) != 0)
            GTEST_SKIP() << "emf2svg-conv or rsvg-convert is not installed";
        ControlFixture::SetUp();
        Recreate(kWidth * kTwipsPerPixel, kHeight * kTwipsPerPixel);
        dir = std::filesystem::temp_directory_path() / ("ded-reader-text-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        ControlFixture::TearDown();
        std::filesystem::remove_all(dir);
    }
    // The chart exported and read back: the SVG, and the reader's picture of it.
    SvgPicture Export(float titleSize, QImage& picture) {
        platform::FontObject chartFont;
        chartFont.Size = titleSize;
        control->TitleFont(platform::MakeFont(chartFont));
        control->ChartType(1);
        control->DisplayLegend(true);
        control->RegisterData(testdata::Table({{0, 1, 2, 3, 4}, {0, 1000, 3000, 2000, 7000}, {0, 500, 800, 600, 900}}));
        control->YTickInterval(1000);
        control->SetSeriesOptions(1, 1, 0xA04010, kLongLegend);
        control->SetSeriesOptions(1, 2, 0x1080F0, "Biology");
        control->Refresh();
        const std::string emf = (dir / "chart.emf").string(), svg = (dir / "chart.svg").string();
        const std::string png = (dir / "chart.png").string();
        prompts.dialogAnswers = {emf};
        site.userChooseMenu(platform::MenuId::mnuEMF);
        EXPECT_EQ(testsupport::RunCommand({"emf2svg-conv", "-i", emf, "-o", svg}), 0);
        EXPECT_EQ(testsupport::RunCommand({"rsvg-convert", "-b", "white", svg, "-o", png}), 0);
        picture = QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
        return ReadSvg(testsupport::ReadAll(svg));
    }
    std::filesystem::path dir;
};

// The rightmost dark pixel right of `from` in the rows of a text, in the reader's picture.
int RightmostInk(const QImage& img, double from, double top, double bottom) {
    int right = -1;
    for (int y = std::max(0, static_cast<int>(top)); y < std::min(img.height(), static_cast<int>(bottom) + 1); ++y)
        for (int x = std::max(0, static_cast<int>(from)); x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) right = std::max(right, x);
    return right;
}

TEST_F(ReaderTextRoom, LegendTextsAndTickLabelsLieWhereTheChartLeftRoomForThem) {
    for (const float titleSize : {8.0f, 12.0f}) {
        SCOPED_TRACE("chart font " + std::to_string(titleSize) + " points, control font 8");
        QImage picture;
        const SvgPicture svg = Export(titleSize, picture);
        ASSERT_FALSE(picture.isNull());
        ASSERT_GT(svg.width, 0);

        int legends = 0;
        for (const SvgText& t : svg.texts) {
            if (!t.bold || (t.text != kLongLegend && t.text != "Biology")) continue;
            ++legends;
            const double end = t.x + ReaderWidth(t);
            EXPECT_LE(end, kWidth) << t.text << " runs past the chart's right edge";
            // The reader's picture starts where its translate says.
            const double left = t.x + svg.shiftX, right = end + svg.shiftX;
            // (Its bounds hold the text's advances exactly; the reader's own
            // arithmetic may differ by a fraction of a pixel.)
            EXPECT_LE(right, svg.width + 0.5) << t.text << " runs past the reader's picture";
            // What the reader draws: the whole text.
            const int ink = RightmostInk(picture, left, t.y + svg.shiftY - t.size * 0.75, t.y + svg.shiftY);
            EXPECT_GE(ink, right - 2) << t.text << " is cut short";
        }
        EXPECT_EQ(legends, 2);

        // The Y tick marks start at the axis; every label there ends left of it.
        double axis = 1e9, lowestTick = -1e9;
        for (const auto& l : svg.lines)
            if (l[1] == l[3] && std::abs(l[2] - l[0] - 4.0) < 0.6) {
                axis = std::min(axis, l[0]);
                lowestTick = std::max(lowestTick, l[1]);
            }
        ASSERT_LT(axis, 1e9) << "Y tick marks";
        int labels = 0;
        for (const SvgText& t : svg.texts) {
            // Beside the ticks: the X labels lie further down.
            if (t.bold || t.x > axis || t.y > lowestTick + 0.6 * t.size) continue;
            ++labels;
            EXPECT_LE(t.x + ReaderWidth(t), axis) << t.text << " runs into the axis";
        }
        EXPECT_GE(labels, 5) << "Y tick labels";
    }
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
