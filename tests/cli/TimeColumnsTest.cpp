// graphctl on tables whose X column holds dates and times: each form read
// back as epoch seconds with --dump-data, each bad cell an error at its line
// and column. The expected values were computed apart from this code, with
// Python's datetime (UTC, proleptic Gregorian).
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

#include "DataFilesFixture.h"

namespace fs = std::filesystem;

namespace {

class TimeColumns : public DataFiles {
protected:
    // A table of one X column and a series numbering its rows.
    std::string Table(const std::vector<std::string>& cells, const std::string& header = "t,row\n") const {
        std::string text = header;
        for (size_t i = 0; i < cells.size(); ++i) text += cells[i] + "," + std::to_string(i + 1) + "\n";
        return Write("t.csv", text);
    }
    // Runs render on `data` and gives its message; the run must fail and write nothing.
    std::string Failure(const std::string& data, std::vector<std::string> options = {}) const {
        std::vector<std::string> args = {"render", data, "-o", Path("out.png")};
        args.insert(args.end(), options.begin(), options.end());
        std::string out;
        EXPECT_EQ(Graphctl(args, &out), 2) << out;
        EXPECT_FALSE(fs::exists(Path("out.png")));
        return out;
    }
};

struct Form {
    const char* text;
    double seconds;
};

// A tolerance of a tenth of a millisecond: the readers are exact to the
// millisecond at least, 9999-12-31 included.
void ExpectSeconds(const std::vector<double>& read, const std::vector<Form>& forms) {
    ASSERT_EQ(read.size(), forms.size());
    for (size_t i = 0; i < forms.size(); ++i) EXPECT_NEAR(read[i], forms[i].seconds, 1e-4) << forms[i].text;
}

std::vector<std::string> Texts(const std::vector<Form>& forms) {
    std::vector<std::string> texts;
    for (const Form& f : forms) texts.push_back(f.text);
    return texts;
}

TEST_F(TimeColumns, IsoDatesAndDateTimesReadAsEpochSeconds) {
    const std::vector<Form> forms = {
        {"2026-03-04", 1772582400},
        {"2026-03-04T12:30", 1772627400},
        {"2026-03-04T12:30:15", 1772627415},
        {"2026-03-04 12:30:15", 1772627415},
        {"2026-03-04T12:30:15.250", 1772627415.25},
        {"2026-03-04T12:30:15Z", 1772627415},
        {"2026-03-04t12:30:15z", 1772627415},
        {"2026-03-04T12:30:15+01:00", 1772623815},
        {"2026-03-04T12:30:15-0500", 1772645415},
        {"2026-03-04T12:30+01", 1772623800},
        {"2026-03-04T00:00:00+18:00", 1772517600},
        {"2026-03-04T00:00:00-18:00", 1772647200},
        {"1970-01-01T00:00:00.001", 0.001},
        {"1969-12-31T23:59:59.5", -0.5},
        {"2024-02-29", 1709164800},
        {"2000-02-29T06:00", 951804000},
        {"1900-03-01", -2203891200},
        {"0001-01-01", -62135596800},
        {"9999-12-31T23:59:59.999", 253402300799.999},
    };
    const Read r = Dump(Table(Texts(forms)));
    EXPECT_EQ(r.xTime, "dates");
    ExpectSeconds(r.x, forms);
    EXPECT_EQ(r.names, (std::vector<std::string>{"row"}));
}

TEST_F(TimeColumns, TimesOfDayCountFromMidnightOf1970) {
    const std::vector<Form> forms = {
        {"12:00", 43200}, {"12:00:00", 43200}, {"12:00:00.5", 43200.5}, {"9:05", 32700},
        {"00:00", 0},     {"23:59:59.999", 86399.999}, {"12:00:00.99999999999999999999", 43201},
    };
    const Read r = Dump(Table(Texts(forms)));
    EXPECT_EQ(r.xTime, "times of day");
    ExpectSeconds(r.x, forms);
}

TEST_F(TimeColumns, PatternsReadOtherForms) {
    struct Case {
        const char* pattern;
        std::vector<Form> forms;
        const char* kind;
    } cases[] = {
        // Month names in any case, full or short; the two-digit years pivot at 69.
        {"%d-%b-%y",
         {{"19-Sep-03", 1063929600}, {"01-jan-69", -31536000}, {"31-DEC-68", 3124137600}, {"5-September-99", 936489600}},
         "dates"},
        {"%e %B %Y", {{"19 september 2003", 1063929600}, {"5 Sep 1999", 936489600}}, "dates"},
        {"%m/%d/%Y %I:%M %p",
         {{"9/19/2003 12:05 AM", 1063929900}, {"9/19/2003 12:05 pm", 1063973100}, {"09/19/2003 1:00 PM", 1063976400}},
         "dates"},
        {"%Y-%j", {{"2024-060", 1709164800}, {"2023-365", 1703980800}}, "dates"},
        // Cells that look like numbers are read with the pattern, not as numbers.
        {"%Y%m%d%H%M%S", {{"20260304123015", 1772627415}}, "dates"},
        {"%d.%m.%Y %H:%M:%S%z", {{"04.03.2026 12:30:15.25+01:00", 1772623815.25}, {"4.3.2026 12:30:15Z", 1772627415}},
         "dates"},
        {"%Y%%", {{"2026%", 1767225600}}, "dates"},
        {"%H.%M", {{"12.30", 45000}, {"9.05", 32700}}, "times of day"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        const Read r = Dump(Table(Texts(c.forms)), {"--time-format", c.pattern});
        EXPECT_EQ(r.xTime, c.kind);
        ExpectSeconds(r.x, c.forms);
    }
}

TEST_F(TimeColumns, TheFirstCellSettlesTheColumn) {
    // Dates without a header row: the first row is data, the series named by its column.
    Read r = Dump(Write("bare.csv", "2026-03-04,1\n2026-03-05,2\n"));
    EXPECT_EQ(r.xTime, "dates");
    EXPECT_EQ(r.x, (std::vector<double>{1772582400, 1772668800}));
    EXPECT_EQ(r.names, (std::vector<std::string>{"column 2"}));

    // Numbers stay numbers, and the data says nothing of time.
    r = Dump(Table({"1", "2"}));
    EXPECT_EQ(r.xTime, "");
    EXPECT_EQ(r.x, (std::vector<double>{1, 2}));

    // --x-type time: numbers are epoch seconds, ISO dates read beside them.
    r = Dump(Table({"1772582400", "2026-03-05"}), {"--x-type", "time"});
    EXPECT_EQ(r.xTime, "dates");
    EXPECT_EQ(r.x, (std::vector<double>{1772582400, 1772668800}));

    // The X column chosen by --x, after a column of numbers; gaps in series stay gaps.
    r = Dump(Write("x2.csv", "id,when,v\n1,2026-03-04,\n2,2026-03-05,7\n"), {"--x", "2"});
    EXPECT_EQ(r.x, (std::vector<double>{1772582400, 1772668800}));
    EXPECT_EQ(r.names, (std::vector<std::string>{"id", "v"}));
    EXPECT_EQ(r.y[1], (std::vector<QJsonValue>{kGap, N(7)}));
}

TEST_F(TimeColumns, BadCellsNameTheirLineAndColumn) {
    struct Case {
        std::vector<std::string> cells;
        std::vector<std::string> options;
        const char* says;
    } cases[] = {
        {{"2026-03-04", "2026-02-30"}, {}, "line 3, column 1: '2026-02-30' is not a date or time"},
        {{"2026-03-04", "2025-02-29"}, {}, "line 3, column 1: '2025-02-29' is not a date or time"},
        {{"2026-03-04", "1900-02-29"}, {}, "line 3, column 1: '1900-02-29' is not a date or time"},
        {{"2026-03-04", "2026-04-31"}, {}, "line 3, column 1: '2026-04-31' is not a date or time"},
        {{"2026-03-04", "2026-13-01"}, {}, "line 3, column 1: '2026-13-01' is not a date or time"},
        {{"2026-03-04", "2026-03-04T24:00"}, {}, "line 3, column 1: '2026-03-04T24:00' is not a date or time"},
        {{"2026-03-04", "2026-03-04T12:60"}, {}, "line 3, column 1: '2026-03-04T12:60' is not a date or time"},
        {{"2026-03-04", "2026-03-04T23:59:60"}, {}, "line 3, column 1: '2026-03-04T23:59:60' is not a date or time"},
        {{"2026-03-04", "2026-03-04T12:00+18:01"}, {}, "'2026-03-04T12:00+18:01' is not a date or time"},
        {{"2026-03-04", "2026-03-04T12:00+01:60"}, {}, "'2026-03-04T12:00+01:60' is not a date or time"},
        {{"2026-03-04", "2026-03-04T12"}, {}, "line 3, column 1: '2026-03-04T12' is not a date or time"},
        {{"2026-03-04", "2026-3-4"}, {}, "line 3, column 1: '2026-3-4' is not a date or time"},
        {{"2026-03-04", "5"}, {}, "line 3, column 1: '5' is not a date or time"},
        {{"2026-03-04", "12:00"}, {}, "line 3, column 1: '12:00' is a time of day without a date"},
        {{"12:00", "2026-03-04"}, {}, "line 3, column 1: '2026-03-04' is a date, in a column of times of day"},
        {{"12:00", "25:00"}, {}, "line 3, column 1: '25:00' is not a date or time"},
        // A bad day as the very first cell: still a date column, not a header.
        {{"2026-02-30", "2026-03-01"}, {}, "line 2, column 1: '2026-02-30' is not a date or time"},
        // A column of numbers with one date is a number column.
        {{"1", "2026-03-04"}, {}, "line 3, column 1: '2026-03-04' is not a number"},
        {{"19-Sep-03"}, {}, "line 2, column 1: '19-Sep-03' is not a number (dates in forms other than"},
        {{"19-Sep-03", "19-Sepx-03"}, {"--time-format", "%d-%b-%y"},
         "line 3, column 1: '19-Sepx-03' is not a date or time in the form '%d-%b-%y'"},
        {{"19-Sep-03", "30-Feb-03"}, {"--time-format", "%d-%b-%y"}, "line 3, column 1: '30-Feb-03' is not a date or time"},
        {{"12:05 AM", "13:05 PM"}, {"--time-format", "%I:%M %p"}, "line 3, column 1: '13:05 PM' is not a date or time"},
        {{"2023-366"}, {"--time-format", "%Y-%j"}, "line 2, column 1: '2023-366' is not a date or time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const std::string out = Failure(Table(c.cells), c.options);
        EXPECT_NE(out.find(Path("t.csv") + ": " ), std::string::npos) << out;
        EXPECT_NE(out.find(c.says), std::string::npos) << out;
    }
    // Only the X column is read as time: a date in a series is no number, as ever.
    EXPECT_EQ(Failure(Write("y.csv", "t,v\n2026-03-04,2026-03-05\n")),
              "graphctl render: " + Path("y.csv") + ": line 2, column 2: '2026-03-05' is not a number\n");
    // Every group shares the X axis: a later group of numbers is refused.
    EXPECT_NE(Failure(Write("g.csv", "t,v\n2026-03-04,1\n\nt,w\n5,1\n")).find("line 5, column 1: '5' is not a date or time"),
              std::string::npos);
}

TEST_F(TimeColumns, PatternsThatCannotReadAMomentAreRefused) {
    const std::string data = Table({"2026"});
    for (const auto& [pattern, says] : std::vector<std::pair<std::string, std::string>>{
             {"%d %Q", "%Q is not a field of a time pattern"},
             {"%Y %Y", "%Y repeats a field"},
             {"%I:%M", "%I (hour 1-12) needs %p"},
             {"%H %p", "%p (AM or PM) needs %I"},
             {"%d-%m", "a pattern with a month or day needs a year"},
             {"%Y-%j-%d", "%j (day of the year) cannot go with a month or day"},
             {"date", "the pattern has no field"},
             {"%Y%", "the pattern ends in a lone %"},
         }) {
        SCOPED_TRACE(pattern);
        const std::string out = Failure(data, {"--time-format", pattern});
        EXPECT_NE(out.find("--time-format: '" + pattern + "': " + says), std::string::npos) << out;
    }
}

// X limits given as dates draw the same chart as the same limits in epoch
// seconds; other dates draw another. (Drawn on a linear axis, which every
// version of the control has.)
TEST_F(TimeColumns, AxisLimitsTakeDates) {
    const std::string data = Table({"2026-03-01", "2026-03-03", "2026-03-05", "2026-03-07"});
    auto draw = [&](const std::string& name, std::vector<std::string> limits, const std::string& file = "") {
        std::vector<std::string> args = {"render", file.empty() ? data : file, "-o", Path(name), "--type", "line",
                                         "--x-type", "linear"};
        args.insert(args.end(), limits.begin(), limits.end());
        std::string out;
        EXPECT_EQ(Graphctl(args, &out), 0) << out;
        return QImage(QString::fromStdString(Path(name)));
    };
    const QImage seconds = draw("s.png", {"--x-min", "1772409600", "--x-max", "1772755200"});
    EXPECT_EQ(draw("d.png", {"--x-min", "2026-03-02", "--x-max", "2026-03-06"}), seconds);
    EXPECT_EQ(draw("r.png", {"--x-range", "2026-03-02T00:00:2026-03-06T00:00:00Z"}), seconds);
    const std::string european = Write("eu.csv", "t,row\n01/03/2026,1\n03/03/2026,2\n05/03/2026,3\n07/03/2026,4\n");
    EXPECT_EQ(draw("p.png", {"--time-format", "%d/%m/%Y", "--x-range", "02/03/2026:06/03/2026"}, european), seconds)
        << "limits in the pattern's form";
    EXPECT_NE(draw("o.png", {"--x-min", "2026-03-02", "--x-max", "2026-03-07"}), seconds);

    EXPECT_NE(Failure(data, {"--x-min", "2026-02-30"}).find("--x-min: '2026-02-30' is not a number, a date or a time"),
              std::string::npos);
    EXPECT_NE(Failure(data, {"--x-min", "2026-03-06", "--x-max", "2026-03-02"}).find("--x-min must be below --x-max"),
              std::string::npos);
    EXPECT_NE(Failure(data, {"--x-range", "2026-03-06:2026-03-02"}).find("MIN must be below MAX"), std::string::npos);
    EXPECT_NE(Failure(data, {"--y-type", "time"}).find("only the X axis can be a time axis"), std::string::npos);
}

// Stock prices as they are downloaded, drawn to a PNG; the axis is the control's.
TEST_F(TimeColumns, StockPriceFilesRender) {
    const std::string quoted = Write("quotes.csv",
                                     "Date,Open,Close\n19-Sep-03,10.50,11.00\n22-Sep-03,11.00,11.40\n"
                                     "23-Sep-03,11.40,10.90\n24-Sep-03,10.90,11.80\n");
    const std::string iso = Write("iso.csv",
                                  "Date,Open,Close\n2003-09-19,10.50,11.00\n2003-09-22,11.00,11.40\n"
                                  "2003-09-23,11.40,10.90\n2003-09-24,10.90,11.80\n");
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"render", quoted, "--time-format", "%d-%b-%y", "-o", Path("quotes.png"), "--type", "line"},
             {"render", iso, "-o", Path("iso.png"), "--type", "line", "--legend", "--width", "640", "--height", "400"},
         }) {
        std::string out;
        ASSERT_EQ(Graphctl(args, &out), 0) << out;
    }
    EXPECT_EQ(QImage(QString::fromStdString(Path("quotes.png"))).size(), QSize(800, 600));
    EXPECT_EQ(QImage(QString::fromStdString(Path("iso.png"))).size(), QSize(640, 400));
    EXPECT_EQ(Dump(quoted, {"--time-format", "%d-%b-%y"}).x, Dump(iso).x);
}

}  // namespace
