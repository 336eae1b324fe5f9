// Axes the control lays out itself: on any range and any plot size the
// labels are few enough, apart, distinct and say the value at their tick;
// ranges taken from the data are padded off the frame; grid lines lie under
// the series at the ticks.
#include <gmock/gmock.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <set>
#include <unistd.h>

#include "ChartFixture.h"
#include "DuzezEvivaDiroduv/platform/PropertyTextFile.h"
#include "support/ChildProcess.h"

namespace DuzezEvivaDiroduv::testing_plot {
namespace {

constexpr const char* kTimes = "\xC3\x97";
constexpr int32_t kGrey = 0xDDDDDD;

// A label as drawn: its text, the left end of its baseline, its box.
struct Label {
    std::string text;
    float x, y;
    double left, right, top, bottom;
};

// The real metrics of the font the labels are drawn in (8-point Arial on a
// 96 dpi surface: 11 pixels), in twips.
struct DrawnFont {
    QImage surface{1, 1, QImage::Format_RGB32};
    QFont font;
    DrawnFont() {
        surface.setDotsPerMeterX(3780);
        surface.setDotsPerMeterY(3780);
        font = QFont("Arial");
        font.setPixelSize(11);
    }
    Label Box(const std::string& text, float x, float y) const {
        const QFontMetrics fm(font, &surface);
        const double w = fm.horizontalAdvance(QString::fromStdString(text)) * 15.0;
        return {text, x, y, x, x + w, y - fm.ascent() * 15.0, y + fm.descent() * 15.0};
    }
};

bool Apart(const Label& a, const Label& b) {
    return a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top;
}

// value = label x 10^power + offset, from the suffix's text.
struct Factor {
    int power = 0;
    double offset = 0;
};
Factor ParseSuffix(const std::string& s) {
    Factor f;
    std::smatch m;
    if (std::regex_search(s, m, std::regex(std::string(kTimes) + "10\\^(-?[0-9]+)"))) f.power = std::stoi(m[1]);
    if (std::regex_search(s, m, std::regex("(^| )([+-]) ?([0-9.]+)$")))
        f.offset = (m[2] == "-" ? -1 : 1) * std::stod(m[3]);
    return f;
}

bool NiceStep(double step) {
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    for (double q : {1.0, 2.0, 2.5, 3.0, 4.0, 5.0, 10.0})
        if (std::fabs(mantissa - q) < 1e-4 * q) return true;
    return false;
}

class AutomaticAxes : public ChartFixture {
protected:
    struct Axis {
        std::vector<Label> labels;
        std::string suffix;
    };
    // The labels of both axes of the chart's stream, told apart by where they sit.
    void ReadAxes(Axis& x, Axis& y) {
        const ChartParts chart = Chart();
        const auto& r = control->geo.PlotRect;
        const float h = site.TextHeight("X");
        for (const Record& t : OfKind(chart.beforeFrame, 14)) y.labels.push_back(font.Box(t.Text(), t.F(1), t.F(2)));
        for (const Record& t : OfKind(chart.axesAfterFrame, 14)) {
            if (std::fabs(t.F(2) - (r[4] + h)) < 0.5f) x.labels.push_back(font.Box(t.Text(), t.F(1), t.F(2)));
            else if (t.F(2) < r[3]) y.suffix = t.Text();
            else x.suffix = t.Text();
        }
    }
    DrawnFont font;
};

// The table of ranges by plot sizes: on each axis 3 to 12 labels, none
// touching another, all distinct, each reading back (with the axis's common
// power or offset) as the value at its tick, and a step from the nice set.
TEST_F(AutomaticAxes, EveryRangeAtEverySizeReadsWell) {
    struct Range {
        const char* name;
        double low, high;
    } ranges[] = {
        {"0..1e6", 0, 1e6},          {"2.7e7..1.1e8", 2.7e7, 1.1e8},   {"-0.68..0.04", -0.68, 0.04},
        {"0..0.001", 0, 0.001},      {"-3e-7..5e-7", -3e-7, 5e-7},     {"1e9..1e9+10", 1e9, 1e9 + 10},
        {"-1..1", -1, 1},            {"0.5..0.5000001", 0.5, 0.5000001}, {"-1e12..1e12", -1e12, 1e12},
        {"17..17", 17, 17},
    };
    const std::pair<int, int> sizes[] = {{200, 150}, {640, 480}, {1280, 960}, {4000, 3000}};
    for (const auto& [w, h] : sizes) {
        for (const Range& range : ranges) {
            SCOPED_TRACE(std::string(range.name) + " at " + std::to_string(w) + " x " + std::to_string(h));
            Recreate(w * 15.0f, h * 15.0f);
            control->AutoTicks(true);
            Register({{1, range.low, range.high}, {0, range.low, range.high}});
            Axis x, y;
            ReadAxes(x, y);
            const auto& tv = control->geo.TransformedView;
            const auto& r = control->geo.PlotRect;
            const float textHeight = site.TextHeight("X");
            for (bool isX : {true, false}) {
                SCOPED_TRACE(isX ? "X" : "Y");
                const Axis& axis = isX ? x : y;
                const double step = isX ? control->XTickStep() : control->YTickStep();
                EXPECT_TRUE(NiceStep(step)) << step;
                ASSERT_GE(axis.labels.size(), 3u);
                EXPECT_LE(axis.labels.size(), 12u);
                const Factor factor = ParseSuffix(axis.suffix);
                std::set<std::string> distinct;
                double previous = -INFINITY;
                for (size_t i = 0; i < axis.labels.size(); ++i) {
                    const Label& l = axis.labels[i];
                    distinct.insert(l.text);
                    for (size_t j = 0; j < i; ++j)
                        EXPECT_TRUE(Apart(l, axis.labels[j])) << l.text << " touches " << axis.labels[j].text;
                    // The value at the label's tick: centred under it on X, a
                    // quarter text height under it on Y.
                    const double at = isX ? tv[1] + ((l.left + l.right) / 2 - r[1]) / control->XAxisScale()
                                          : tv[3] + (r[4] - (l.y - 0.25 * textHeight)) / control->YAxisScale();
                    const double read = std::stod(l.text) * std::pow(10.0, factor.power) + factor.offset;
                    EXPECT_NEAR(read, at, step / 10) << l.text << " " << axis.suffix;
                    EXPECT_GT(read, previous) << "ticks increase";
                    previous = read;
                }
                EXPECT_EQ(distinct.size(), axis.labels.size());
            }
        }
    }
}

// Labels on a printed page read back by poppler: every word apart from every
// other (two labels that touched would read as one word), and the words are
// the labels the chart drew.
TEST_F(AutomaticAxes, PrintedLabelsStandApart) {
    const auto dir = std::filesystem::temp_directory_path() / ("ded-autoaxes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string pdf = (dir / "page.pdf").string();
    Recreate(640 * 15.0f, 480 * 15.0f);
    control->AutoTicks(true);
    Register({{1, 0, 5e5, 1e6}, {0, -0.68, 0.04, -0.3}});
    Axis x, y;
    ReadAxes(x, y);
    site.setPrinterPdf(pdf, 11906, 16838, 600);
    prompts.msgboxAnswers = {platform::MsgBoxResult::No};
    site.userChooseMenu(platform::MenuId::mnuPrint);
    const std::string html = testsupport::CommandOutput({"pdftotext", "-bbox", pdf, "-"});

    struct Word {
        std::string text;
        double xMin, yMin, xMax, yMax;
    };
    std::vector<Word> words;
    const std::regex word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    for (std::sregex_iterator it(html.begin(), html.end(), word), end; it != end; ++it)
        words.push_back({(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});

    std::multiset<std::string> drawn, printed;
    for (const Axis* a : {&x, &y}) {
        for (const Label& l : a->labels) drawn.insert(l.text);
        if (!a->suffix.empty()) drawn.insert(a->suffix);
    }
    for (const Word& w : words) printed.insert(w.text);
    EXPECT_EQ(printed, drawn) << html;
    for (size_t i = 0; i < words.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            const Word &a = words[i], &b = words[j];
            const bool apart = a.xMax < b.xMin || b.xMax < a.xMin || a.yMax < b.yMin || b.yMax < a.yMin;
            EXPECT_TRUE(apart) << a.text << " and " << b.text;
        }
    std::filesystem::remove_all(dir);
}

// Labels as long as the step needs, with no four-decimal cap, and with the
// host's own step on one axis while the other is chosen.
TEST_F(AutomaticAxes, ExactDecimalsAndAFixedAxis) {
    control->AutoTicks(true);
    control->YAxisMin(0);
    control->YAxisMax(0.0001f);
    control->XAxisMin(0);
    control->XAxisMax(1);
    control->XTickFixed(true);
    control->XTickInterval(0.25f);
    Register({{1, 0, 1}, {0, 0, 0.0001}});
    Axis x, y;
    ReadAxes(x, y);
    std::vector<std::string> xTexts, yTexts;
    for (const Label& l : x.labels) xTexts.push_back(l.text);
    for (const Label& l : y.labels) yTexts.push_back(l.text);
    EXPECT_THAT(xTexts, ::testing::ElementsAre("0.00", "0.25", "0.50", "0.75", "1.00")) << "the host's step, its pattern";
    EXPECT_FLOAT_EQ(control->XTickStep(), 0.25f);
    ASSERT_GE(yTexts.size(), 3u);
    EXPECT_EQ(yTexts.front(), "0.00000");
    EXPECT_TRUE(y.suffix.empty());
    for (const std::string& t : yTexts) EXPECT_EQ(t.size(), 7u) << t << ": five decimals";

    control->AutoTicks(false);
    control->YTickInterval(0.00002f);
    Axis x2, y2;
    ReadAxes(x2, y2);
    EXPECT_EQ(y2.labels.front().text, "0") << "switched off, the host's step and pattern rule again";
    EXPECT_FLOAT_EQ(control->YTickStep(), 0.00002f);
}

// On a LogLinear axis the ticks stay one per decade; labels that would
// collide are left out at a regular stride.
TEST_F(AutomaticAxes, LogLinearLabelsAreThinnedNotOverlapping) {
    Recreate(200 * 15.0f, 150 * 15.0f);
    control->AutoTicks(true);
    control->XAxisType(AxisTypes::LogLinear);
    Register({{1, 1, 1e12}, {0, 0, 1}});
    const ChartParts chart = Chart();
    Axis x, y;
    ReadAxes(x, y);
    EXPECT_EQ(OfKind(chart.axesAfterFrame, 10).size(), 13u) << "a tick per decade";
    ASSERT_GE(x.labels.size(), 2u);
    EXPECT_LT(x.labels.size(), 13u);
    for (size_t i = 1; i < x.labels.size(); ++i) EXPECT_TRUE(Apart(x.labels[i - 1], x.labels[i]));
}

TEST_F(AutomaticAxes, PaddingLiftsTheDataOffTheFrameAndLeavesHostRangesAlone) {
    Recreate(640 * 15.0f, 480 * 15.0f);
    control->AutoTicks(true);
    control->AutoRangePadding(true);
    Register({{1, 0, 5e5, 1e6}, {0, -0.68, 0.04, -0.3}});
    control->Refresh();
    // Y (steps of 0.1 at this size): the next ticks add little, so the range ends at them.
    EXPECT_FLOAT_EQ(control->YTickStep(), 0.1f);
    EXPECT_NEAR(control->YAxisMin(), -0.7, 1e-6);
    EXPECT_NEAR(control->YAxisMax(), 0.1, 1e-6);
    // X: the next tick would add too much; a margin of 5% instead.
    EXPECT_LT(control->XAxisMin(), 0);
    EXPECT_GT(control->XAxisMax(), 1e6);
    EXPECT_LE(control->XAxisMax() - 1e6, 0.1 * 1e6 + 1);
    EXPECT_EQ(control->axes.XFullMax, control->XAxisMax()) << "the padded range is the full range";

    control->XAxisMin(0);
    control->XAxisMax(1e6);
    control->Refresh();
    EXPECT_EQ(control->XAxisMin(), 0) << "a range the host set stays";
    EXPECT_EQ(control->XAxisMax(), 1e6f);

    // LogLinear: a margin in decades.
    Recreate();
    control->AutoRangePadding(true);
    control->XAxisType(AxisTypes::LogLinear);
    Register({{1, 1, 1e4}, {0, 1, 2}});
    control->Refresh();
    EXPECT_LT(control->XAxisMin(), 1);
    EXPECT_GT(control->XAxisMax(), 1e4);
    EXPECT_GT(control->XAxisMin(), 0.5);
}

// Grid lines: light grey at each tick inside the frame, under the series,
// through every device the drawing reaches (the stream here, pixels too).
TEST_F(AutomaticAxes, GridLinesAtTheTicksUnderTheSeries) {
    control->YAxisMin(0);
    control->YAxisMax(10);
    control->YTickInterval(2);
    control->XAxisMin(0);
    control->XAxisMax(20);
    control->XTickInterval(5);
    Register({{1, 0, 20}, {0, 1, 9}});
    control->GridLines(true);
    ChartParts chart = Chart();
    const auto& r = control->geo.PlotRect;
    std::vector<Record> grid;
    for (const Record& l : OfKind(chart.all, 10))
        if (l.L(4) == kGrey) grid.push_back(l);
    ASSERT_EQ(grid.size(), 4u + 3u) << "ticks 2..8 on Y and 5..15 on X; none on the frame";
    for (const Record& l : chart.series) EXPECT_NE(l.kind == 10 ? l.L(4) : 0, kGrey) << "drawn before the series";
    for (const Record& l : grid) {
        const bool horizontal = l.F(1) == l.F(3);
        if (horizontal) {
            EXPECT_FLOAT_EQ(l.F(0), r[1]);
            EXPECT_FLOAT_EQ(l.F(2), r[2]);
        } else {
            EXPECT_FLOAT_EQ(l.F(1), r[4]);
            EXPECT_FLOAT_EQ(l.F(3), r[3]);
        }
    }

    control->Refresh();
    const QImage& image = site.pictureBox(platform::PictureId::Picture_graph).image();
    const float yAt4 = r[4] - 4 * control->YAxisScale();
    const QRgb grey = image.pixel(static_cast<int>((r[1] + r[2]) / 2 / 15) + 3, static_cast<int>(std::lround(yAt4 / 15)));
    EXPECT_EQ(grey & 0xFFFFFF, 0xDDDDDDu);

    control->GridLines(false);
    chart = Chart();
    for (const Record& l : OfKind(chart.all, 10)) EXPECT_NE(l.L(4), kGrey);
}

TEST_F(AutomaticAxes, StepsReadBackAndModesPersist) {
    EXPECT_EQ(control->XTickStep(), 0);
    EXPECT_EQ(control->YTickStep(), 0);
    Register({{1, 0, 20}, {0, 1, 9}});
    control->XTickInterval(5);
    control->Refresh();
    EXPECT_EQ(control->XTickStep(), 5) << "the host's step, drawn";
    EXPECT_EQ(control->YTickStep(), 1);

    control->AutoTicks(true);
    control->GridLines(true);
    EXPECT_THAT(changed, ::testing::Contains("AutoTicks"));
    platform::PropertyTextFile bag;
    control->UserControl_WriteProperties(bag);
    ASSERT_EQ(bag.Entries().size(), 44u);
    EXPECT_EQ(bag.Entries()[0].first, "AutoTicks") << "the control's own entries come first";
    EXPECT_EQ(bag.Entries()[1].first, "GridLines");
    Recreate();
    control->UserControl_ReadProperties(bag);
    EXPECT_TRUE(control->AutoTicks());
    EXPECT_TRUE(control->GridLines());
    EXPECT_FALSE(control->AutoRangePadding());

    // A file that lost its end after the original entries holds the added ones whole.
    const std::string text = bag.Text();
    const std::string cut = text.substr(0, text.rfind('#'));
    Recreate();
    platform::PropertyTextFile damaged = platform::PropertyTextFile::Parse(cut, "cut.txt");
    EXPECT_NO_THROW(control->UserControl_ReadProperties(damaged));
    EXPECT_TRUE(control->AutoTicks());
}

}  // namespace
}  // namespace DuzezEvivaDiroduv::testing_plot
