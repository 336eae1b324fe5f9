// Time axes as drawn: on views from seconds to centuries and at several plot
// widths the labels are few enough, apart, and each names the calendar value
// at its tick (checked with the C library's own calendar); the larger unit is
// written under them where it changes; a zone's daylight-saving change shows
// in local labels; a host's fixed step is kept.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ChartFixture.h"
#include "DuzezEvivaDiroduv/DataRow.h"

namespace DuzezEvivaDiroduv::testing_plot {
namespace {

struct Label {
    std::string text;
    double left, right;
    double Centre() const { return (left + right) / 2; }
};

const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::tm Utc(double t) {
    const time_t s = static_cast<time_t>(std::floor(t));
    std::tm tm{};
    gmtime_r(&s, &tm);
    return tm;
}

double FromUtc(std::tm tm) { return static_cast<double>(timegm(&tm)); }

// The instant a label names, near `at` (the time under its centre): its
// missing fields (the date of a clock time, the year of a day) taken from
// the calendar around `at`. None when the text is no label form.
std::optional<double> Named(const std::string& text, double at) {
    std::tm near = Utc(at);
    int h = 0, m = 0, day = 0, year = 0;
    double s = 0;
    char name[4] = {};
    auto nearestDay = [&](std::tm tm) {
        double best = NAN;
        for (int d : {-1, 0, 1}) {
            std::tm c = tm;
            c.tm_mday += d;
            const double v = FromUtc(c);
            if (std::isnan(best) || std::fabs(v - at) < std::fabs(best - at)) best = v;
        }
        return best;
    };
    if (std::sscanf(text.c_str(), "%d:%d:%lf", &h, &m, &s) == 3 && text.size() >= 8) {
        near.tm_hour = h, near.tm_min = m, near.tm_sec = 0;
        return nearestDay(near) + s;
    }
    if (text.size() == 5 && std::sscanf(text.c_str(), "%d:%d", &h, &m) == 2) {
        near.tm_hour = h, near.tm_min = m, near.tm_sec = 0;
        return nearestDay(near);
    }
    auto monthOf = [&](const char* n) {
        for (int i = 0; i < 12; ++i)
            if (std::string(n) == kMonths[i]) return i;
        return -1;
    };
    if (std::sscanf(text.c_str(), "%3s %d", name, &day) == 2 && monthOf(name) >= 0) {
        std::tm tm{};
        tm.tm_year = near.tm_year, tm.tm_mon = monthOf(name), tm.tm_mday = day;
        return FromUtc(tm);
    }
    if (text.size() == 3 && monthOf(text.c_str()) >= 0) {
        std::tm tm{};
        tm.tm_year = near.tm_year, tm.tm_mon = monthOf(text.c_str()), tm.tm_mday = 1;
        // Jan under a view's last days of December belongs to the next year.
        const double here = FromUtc(tm);
        tm.tm_year += 1;
        const double next = FromUtc(tm);
        return std::fabs(next - at) < std::fabs(here - at) ? next : here;
    }
    if (text.size() == 4 && std::sscanf(text.c_str(), "%d", &year) == 1) {
        std::tm tm{};
        tm.tm_year = year - 1900, tm.tm_mon = 0, tm.tm_mday = 1;
        return FromUtc(tm);
    }
    return std::nullopt;
}

class TimeAxes : public ChartFixture {
protected:
    void SetUp() override {
        ChartFixture::SetUp();
        surface_.setDotsPerMeterX(3780);
        surface_.setDotsPerMeterY(3780);
        font_ = QFont("Arial");
        font_.setPixelSize(11);
    }
    void Show(double low, double high, float wPixels, float hPixels) {
        Recreate(wPixels * 15.0f, hPixels * 15.0f);
        control->XAxisType(AxisTypes::Time);
        control->ChartType(ChartTypes::Line);
        const std::vector<double> x = {low, (low + high) / 2, high}, y = {1, 3, 2};
        control->RegisterData({DataRow(1, x), DataRow(0, y)});
    }
    // The X labels and the texts under them, as the chart's stream has them.
    void ReadX(std::vector<Label>& labels, std::vector<std::pair<double, std::string>>& context) {
        const ChartParts chart = Chart();
        const auto& r = control->geo.PlotRect;
        const float h = site.TextHeight("X");
        const QFontMetrics fm(font_, &surface_);
        for (const Record& t : OfKind(chart.axesAfterFrame, 14)) {
            const double w = fm.horizontalAdvance(QString::fromStdString(t.Text())) * 15.0;
            if (std::fabs(t.F(2) - (r[4] + h)) < 0.5f) labels.push_back({t.Text(), t.F(1), t.F(1) + w});
            else if (t.F(2) > r[4] + 1.5f * h) context.emplace_back(t.F(1) + w / 2, t.Text());
        }
    }
    // The time under a position of the last drawing.
    double TimeAt(double x) const {
        double tx = 0, ty = 0;
        control->PixelToDataExact(static_cast<float>(x), control->geo.PlotRect[4], tx, ty);
        return tx;
    }
    double SecondsPerTwip() const { return 1.0 / control->geo.XAxisScale; }

    QImage surface_{1, 1, QImage::Format_RGB32};
    QFont font_;
};

TEST_F(TimeAxes, EveryViewAtEveryWidthReadsAsTheCalendar) {
    const double start = 1772600767;  // 2026-03-04T05:06:07Z
    const double spans[] = {10, 20, 90, 600, 3600, 6 * 3600, 86400, 3 * 86400, 14 * 86400, 60 * 86400,
                            365 * 86400.0, 3 * 365 * 86400.0, 30 * 365 * 86400.0, 200 * 365 * 86400.0};
    const std::pair<float, float> sizes[] = {{640, 480}, {1280, 720}, {3000, 1000}};
    for (const auto& [w, h] : sizes) {
        for (double span : spans) {
            SCOPED_TRACE("span " + std::to_string(span) + " s at width " + std::to_string(w));
            Show(start, start + span, w, h);
            std::vector<Label> labels;
            std::vector<std::pair<double, std::string>> context;
            ReadX(labels, context);
            ASSERT_GE(labels.size(), 3u);
            EXPECT_LE(labels.size(), 12u);
            double previous = -INFINITY;
            for (size_t i = 0; i < labels.size(); ++i) {
                const Label& l = labels[i];
                if (i > 0) {
                    EXPECT_LT(labels[i - 1].right, l.left) << labels[i - 1].text << " touches " << l.text;
                }
                const double at = TimeAt(l.Centre());
                const std::optional<double> named = Named(l.text, at);
                ASSERT_TRUE(named) << "'" << l.text << "' is no calendar label";
                // Centred on its tick to the pixel: the named instant lies there.
                EXPECT_NEAR(*named, at, 20 * SecondsPerTwip() + 1e-3) << l.text;
                EXPECT_GT(*named, previous) << "ticks increase";
                previous = *named;
            }
            // The larger unit: a date or a year, the one at its place.
            for (const auto& [x, text] : context) {
                const std::tm tm = Utc(TimeAt(x));
                char date[40], year[16];
                std::snprintf(date, sizeof date, "%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
                std::snprintf(year, sizeof year, "%04d", tm.tm_year + 1900);
                const bool isDate = text.size() == 10, isYear = text.size() == 4;
                EXPECT_TRUE(isDate || isYear) << text;
                // Drawn centred under its tick, or kept inside the chart near an end.
                if (isYear) {
                    EXPECT_NEAR(std::stoi(text), tm.tm_year + 1900, 1) << text;
                }
                if (isDate && text != date) {
                    const std::tm before = Utc(TimeAt(x) - 86400), after = Utc(TimeAt(x) + 86400);
                    EXPECT_TRUE(before.tm_mday == std::stoi(text.substr(8)) || after.tm_mday == std::stoi(text.substr(8)))
                        << text << " under " << date;
                }
            }
        }
    }
}

// A one-second series zoomed to twenty seconds: labels that say the seconds,
// all different, each on its second.
TEST_F(TimeAxes, TwentySecondsOfAOneSecondSeriesHaveDistinctSecondLabels) {
    Recreate(800 * 15.0f, 400 * 15.0f);
    std::vector<double> x(3600), y(3600);
    for (int i = 0; i < 3600; ++i) x[i] = 1772625600 + i, y[i] = i % 5;  // from 2026-03-04T12:00:00Z
    control->XAxisType(AxisTypes::Time);
    control->RegisterData({DataRow(1, x), DataRow(0, y)});
    control->XAxisMinExact(1772625600 + 1800);
    control->XAxisMaxExact(1772625600 + 1820);
    std::vector<Label> labels;
    std::vector<std::pair<double, std::string>> context;
    ReadX(labels, context);
    ASSERT_GE(labels.size(), 3u);
    std::set<std::string> distinct;
    for (const Label& l : labels) {
        distinct.insert(l.text);
        EXPECT_EQ(l.text.substr(0, 6), "12:30:") << "seconds of 12:30";
        EXPECT_NEAR(*Named(l.text, TimeAt(l.Centre())), TimeAt(l.Centre()), 0.1);
    }
    EXPECT_EQ(distinct.size(), labels.size());
    ASSERT_EQ(context.size(), 1u);
    EXPECT_EQ(context[0].second, "2026-03-04");
}

// Europe/Berlin on 2026-03-29: 02:00 local does not exist; hourly ticks read
// 01:00, 03:00, 04:00 in local time. In UTC the same view reads 00:00 on.
TEST_F(TimeAxes, LocalLabelsAcrossADaylightSavingChange) {
    const double midnightUtc = 1774742400;  // 2026-03-29T00:00:00Z = 01:00 CET
    for (const char* zone : {"Europe/Berlin", ""}) {
        SCOPED_TRACE(zone);
        Show(midnightUtc, midnightUtc + 3 * 3600, 800, 400);
        control->TimeZone(zone);
        control->XTickFixed(true);
        control->XTickInterval(3600);
        std::vector<Label> labels;
        std::vector<std::pair<double, std::string>> context;
        ReadX(labels, context);
        std::vector<std::string> texts;
        for (const Label& l : labels) texts.push_back(l.text);
        const std::vector<std::string> expected = *zone ? std::vector<std::string>{"01:00", "03:00", "04:00", "05:00"}
                                                        : std::vector<std::string>{"00:00", "01:00", "02:00", "03:00"};
        EXPECT_EQ(texts, expected);
        // An hour apart each, on the screen as in UTC.
        for (size_t i = 1; i < labels.size(); ++i)
            EXPECT_NEAR(TimeAt(labels[i].Centre()) - TimeAt(labels[i - 1].Centre()), 3600, 30 * SecondsPerTwip());
    }
}

// A Y axis has no row under its labels: the date joins the first label and
// each label where the date changes.
TEST_F(TimeAxes, AVerticalTimeAxisNamesTheDateInItsLabels) {
    Recreate(500 * 15.0f, 400 * 15.0f);
    control->YAxisType(AxisTypes::Time);
    const std::vector<double> x = {0, 1}, y = {1772625600, 1772625600 + 2.5 * 86400};  // from 2026-03-04T12:00Z
    control->RegisterData({DataRow(1, x), DataRow(0, y)});
    std::vector<std::string> labels;
    for (const Record& t : OfKind(Chart().beforeFrame, 14)) labels.push_back(t.Text());
    ASSERT_GE(labels.size(), 3u);
    EXPECT_EQ(labels.front(), "2026-03-04 12:00") << "drawn from the bottom up";
    for (const std::string& l : labels) {
        const bool dated = l.size() > 5;
        EXPECT_EQ(dated, l == labels.front() || (l.size() > 11 && l.substr(11) == "00:00")) << l << ": a date at the first label and at midnights";
    }
}

TEST_F(TimeAxes, ClockTimesOfTheFirstDayOf1970HaveNoDateUnderThem) {
    Show(12 * 3600, 15 * 3600, 700, 400);  // a log's times of day, read without a date
    std::vector<Label> labels;
    std::vector<std::pair<double, std::string>> context;
    ReadX(labels, context);
    EXPECT_GE(labels.size(), 3u);
    EXPECT_TRUE(context.empty());
    EXPECT_EQ(labels.front().text.size(), 5u) << labels.front().text;
}

}  // namespace
}  // namespace DuzezEvivaDiroduv::testing_plot
