// Every simple property by name, as a host in another language reaches it:
// what a new instance reads, what a write stores and reports to the
// container, and the writes that adjust or refuse their value.
#include <gtest/gtest.h>

#include "AutomateRun.h"

namespace automatetest {
namespace {

// Sends property reads and writes as JSON request lines and compares the lines that come back as
// exact text. GetLine, OkValue and Changed build the requests and the expected answers, so spacing
// and the spelling of numbers count. The tests for new values and for writes each put their whole
// table through one session, while every refused write gets a session of its own. The full
// transcript is examined rather than just the responses, because a notification, or the lack of
// one, is part of what is tested.
struct Read {
    const char* property;
    const char* value;  // JSON of the Get result
};

// The name is pasted in without escaping, so it must be a plain member name.
std::string GetLine(const std::string& property) { return R"({"get": ")" + property + R"("})"; }
// Takes JSON that is ready to print: a text brings its own quotes, a number must be spelled as the
// program writes it, such as 1e-06 for a value sent as 2e-6 and rounded.
std::string OkValue(const std::string& json) { return R"({"ok": true, "value": )" + json + "}"; }
std::string Changed(const std::string& property) { return R"({"changed": ")" + property + R"("})"; }
const std::string kOk = R"({"ok": true})";

TEST(AutomateProperties, ANewInstanceReadsTheDesignedValues) {
    const Read reads[] = {
        {"BackColor", "-2147483633"}, {"ForeColor", "-2147483630"}, {"YAxisMax", "-99999"},
        {"MarkerSize", "35"},         {"XaxisZoomCentre", "50"},    {"XaxisZoomRange", "100"},
        {"XBaseLog", "10"},           {"YBaseLog", "10"},           {"YAxisMin", "-99999"},
        {"YAxisZoomCentre", "50"},    {"YAxisZoomRange", "100"},    {"YAxisCutoff", "1"},
        {"XAxisCutoff", "1"},         {"DataNull", "-999"},         {"XAxisMin", "-99999"},
        {"XAxisMax", "-99999"},       {"Enabled", "true"},          {"ChartType", "0"},
        {"XAxisScale", "0"},          {"XAxisType", "0"},           {"XAxisLabel", R"("")"},
        {"YAxisLabel", R"("")"},      {"YAxisScale", "0"},          {"YAxisType", "0"},
        {"DisplayLegend", "false"},   {"DisplayAxes", "true"},      {"DoZoom", "false"},
        {"SetMargins", "false"},      {"YAxisTopMargin", "0"},      {"YAxisBottomMargin", "0"},
        {"XAxisLeftMargin", "0"},     {"XAxisRightMargin", "0"},    {"PlotPoints", "false"},
        {"Title", R"("")"},           {"YTickInterval", "1"},       {"ZoomXSplit", "-1"},
        {"ZoomXSplitLeft", "255"},    {"ZoomXSplitRight", "65280"}, {"ZoomXType", "1"},
        {"ZoomYSplit", "-1"},         {"ZoomYSplitTop", "255"},     {"ZoomYSplitBottom", "65280"},
        {"ZoomYType", "1"},           {"XTickInterval", "1"},       {"BorderStyle", "0"},
        {"BackStyle", "1"},
        // The control's own members: off, no step drawn yet.
        {"AutoTicks", "false"},       {"XTickFixed", "false"},      {"YTickFixed", "false"},
        {"XTickStep", "0"},           {"YTickStep", "0"},           {"AutoRangePadding", "false"},
        {"GridLines", "false"},       {"MouseZoom", "false"},       {"HoverReadout", "false"},
        {"Antialiasing", "false"},
    };
    // The two lists run in step, request i with answer i. The fonts are added to requests alone,
    // so expected ends two entries earlier and marks where the looser check starts.
    std::vector<std::string> requests, expected;
    for (const Read& r : reads) {
        requests.push_back(GetLine(r.property));
        expected.push_back(OkValue(r.value));
    }
    // Both fonts are objects from the start: the title can be drawn before
    // the host chooses a font.
    requests.push_back(GetLine("Font"));
    requests.push_back(GetLine("TitleFont"));

    const Transcript t = RunAutomate(requests);
    // A notification would add a line, so equal counts show there was none. The loops below index
    // lines by request and rely on this.
    ASSERT_EQ(t.lines.size(), requests.size()) << "reads notify nothing";
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(t.lines[i], expected[i]) << requests[i];
    // rfind with position 0 tests for a prefix. The font's name and the rest of its description
    // are left open here.
    for (size_t i = expected.size(); i < requests.size(); ++i)
        EXPECT_EQ(t.lines[i].rfind(R"({"ok": true, "value": {"font": {"Name": )", 0), 0u) << t.lines[i];
}

// One write and the read that follows it. The two values differ where the property adjusts its
// input: a cutoff drops to a power of the log base, so with base 10 a 250 reads back as 100 and
// 0.05 as 0.01, and with base 2 a 5 reads back as 4. A cutoff of 0 reads back as 1.
struct Write {
    const char* property;
    const char* value;     // JSON written with a Let (a Set for fonts)
    const char* readBack;  // JSON of the Get that follows
    // False for the log bases written as 0 and -2: the answer is still ok, but the base stays 10
    // and no change is reported.
    bool notifies;
};

// One session in this order: a case may rely on the ones before it (the
// cutoffs are written while the bases are still 10).
const Write kWrites[] = {
    {"BackColor", "65280", "65280", true},
    {"ForeColor", "255", "255", true},
    {"Enabled", "false", "false", true},
    {"BorderStyle", "1", "1", true},
    {"BackStyle", "0", "0", true},
    {"ChartType", "2", "2", true},
    {"Title", R"("Spectrum")", R"("Spectrum")", true},
    {"PlotPoints", "true", "true", true},
    {"DisplayLegend", "true", "true", true},
    {"DisplayAxes", "false", "false", true},
    {"SetMargins", "true", "true", true},
    {"MarkerSize", "60", "60", true},
    {"DataNull", "0", "0", true},
    {"XAxisMin", "5", "5", true},
    {"XAxisMax", "50", "50", true},
    {"YAxisMin", "-2", "-2", true},
    {"YAxisMax", "8", "8", true},
    {"XAxisType", "1", "1", true},
    {"YAxisType", "1", "1", true},
    {"XAxisCutoff", "250", "100", true},
    {"YAxisCutoff", "0.05", "0.01", true},
    {"XAxisCutoff", "0", "1", true},
    {"YAxisCutoff", "2e-6", "1e-06", true},
    {"XBaseLog", "0", "10", false},
    {"YBaseLog", "-2", "10", false},
    {"XBaseLog", "2", "2", true},
    {"YBaseLog", "2", "2", true},
    {"XAxisCutoff", "5", "4", true},
    {"XTickInterval", "2.5", "2.5", true},
    {"YTickInterval", "0.2", "0.2", true},
    {"XAxisLabel", R"("Time")", R"("Time")", true},
    {"YAxisLabel", R"("Volts")", R"("Volts")", true},
    {"XAxisLeftMargin", "3", "3", true},
    {"XAxisRightMargin", "4", "4", true},
    {"YAxisTopMargin", "5", "5", true},
    {"YAxisBottomMargin", "6", "6", true},
    {"ZoomXSplit", "30", "30", true},
    {"ZoomXSplitLeft", "1", "1", true},
    {"ZoomXSplitRight", "2", "2", true},
    {"ZoomXType", "2", "2", true},
    {"ZoomYSplit", "40", "40", true},
    {"ZoomYSplitTop", "3", "3", true},
    {"ZoomYSplitBottom", "4", "4", true},
    {"ZoomYType", "0", "0", true},
    {"DoZoom", "true", "true", true},
    {"Font", R"({"font": {"Name": "Courier New", "Size": 10}})",
     R"({"font": {"Name": "Courier New", "Size": 10, "Bold": false, "Italic": false, "Underline": false, "Strikethrough": false}})",
     true},
    {"TitleFont", R"({"font": {"Name": "Times New Roman", "Size": 14, "Bold": true}})",
     R"({"font": {"Name": "Times New Roman", "Size": 14, "Bold": true, "Italic": false, "Underline": false, "Strikethrough": false}})",
     true},
    {"AutoTicks", "true", "true", true},
    {"XTickFixed", "true", "true", true},
    {"YTickFixed", "true", "true", true},
    {"AutoRangePadding", "true", "true", true},
    {"GridLines", "true", "true", true},
    {"MouseZoom", "true", "true", true},
    {"HoverReadout", "true", "true", true},
    {"Antialiasing", "true", "true", true},
};

// Each table row becomes two requests and, when it notifies, three expected lines. For BackColor
// these are the change, the ok of the write, and the value 65280.
TEST(AutomateProperties, WritesStoreReportTheChangeAndReadBack) {
    std::vector<std::string> requests, expected;
    for (const Write& w : kWrites) {
        const std::string name = w.property;
        // Fonts are objects and take a set request; a let on Font is refused with 438, as the
        // refusal table below shows.
        const bool font = name == "Font" || name == "TitleFont";
        requests.push_back(std::string(font ? R"({"set": ")" : R"({"let": ")") + name + R"(", "value": )" + w.value + "}");
        // The notification must be expected ahead of the ok, since it is sent while the write is
        // still being handled.
        if (w.notifies) expected.push_back(Changed(name));
        expected.push_back(kOk);
        requests.push_back(GetLine(name));
        expected.push_back(OkValue(w.readBack));
    }
    const Transcript t = RunAutomate(requests);
    // Line by line, so a difference names its property.
    for (size_t i = 0; i < std::max(t.lines.size(), expected.size()); ++i) {
        // The loop runs to the longer of the two lists, so these two checks guard the indexing and
        // name the first missing or surplus line. They stop the test at once, because one such
        // line shifts all that follow.
        ASSERT_LT(i, t.lines.size()) << "missing: " << expected[i];
        ASSERT_LT(i, expected.size()) << "unexpected: " << t.lines[i];
        ASSERT_EQ(t.lines[i], expected[i]) << "line " << i;
    }
}

// Writes the upper Y limit on a new instance and then inspects the inner fields. Both the view and
// the full range end at 8, while the full range starts at 0 although no minimum was written.
TEST(AutomateProperties, RangeWritesSetTheViewAndTheFullRange) {
    const Transcript t = RunAutomate({
        R"({"let": "YAxisMax", "value": 8})",
        R"({"host": "inspect", "field": "YViewMax"})",
        R"({"host": "inspect", "field": "YFullMax"})",
        R"({"host": "inspect", "field": "YFullMin"})",
    });
    // Five lines for four requests: the write gives its notification and its ok, each inspect one
    // value.
    const std::vector<std::string> expected = {Changed("YAxisMax"), kOk, OkValue("8"), OkValue("8"), OkValue("0")};
    EXPECT_EQ(t.lines, expected);
}

// A write that is refused: its error, no notification, the old value kept.
struct Refusal {
    // Each request here must succeed and report exactly one change, because the test compares the
    // number of changes with the size of this list.
    std::vector<std::string> setup;  // requests that prepare the case (their lines are not checked)
    const char* request;
    int number;
    // The two font cases read MarkerSize, whose value on a new instance is a fixed short line, to
    // show that the session still answers.
    const char* property;  // read afterwards
    const char* kept;      // JSON it still reads
};

// The cases separate a value of the wrong type (13) from one that is too large (6): for MarkerSize
// the text "large" gives 13, while 2147483648, one more than a 32-bit signed integer holds, gives
// 6. The last case needs its setup: a log base of 1 is accepted, and the cutoff write after it is
// then refused.
TEST(AutomateProperties, RefusedWritesChangeNothingAndReportNothing) {
    const Refusal cases[] = {
        {{}, R"({"let": "BorderStyle", "value": 40000})", 6, "BorderStyle", "0"},
        {{}, R"({"let": "BackStyle", "value": -40000})", 6, "BackStyle", "1"},
        {{}, R"({"let": "MarkerSize", "value": "large"})", 13, "MarkerSize", "35"},
        {{}, R"({"let": "MarkerSize", "value": 2147483648})", 6, "MarkerSize", "35"},
        {{}, R"({"let": "XAxisMin", "value": [1]})", 13, "XAxisMin", "-99999"},
        {{}, R"({"let": "Title", "value": {"I2": 1e6}})", 6, "Title", R"("")"},
        {{}, R"({"let": "DisplayAxes", "value": "maybe"})", 13, "DisplayAxes", "true"},
        {{}, R"({"let": "XAxisScale", "value": 3})", 438, "XAxisScale", "0"},
        {{}, R"({"let": "ChartType", "args": [1], "value": 1})", 450, "ChartType", "0"},
        {{}, R"({"let": "Font", "value": {"font": {"Name": "Arial"}}})", 438, "MarkerSize", "35"},
        {{}, R"({"set": "TitleFont", "value": "Arial"})", 13, "MarkerSize", "35"},
        {{R"({"let": "XBaseLog", "value": 1})"}, R"({"let": "XAxisCutoff", "value": 50})", 11, "XAxisCutoff", "1"},
    };
    // A new session per case keeps the expected values simple: each is what a new instance reads.
    for (const Refusal& c : cases) {
        std::vector<std::string> requests = c.setup;
        requests.push_back(c.request);
        requests.push_back(GetLine(c.property));
        const Transcript t = RunAutomate(requests);
        // Guards the step back by two from the end just below.
        ASSERT_GE(t.lines.size(), 2u) << c.request;
        // Setup lines and notifications come earlier, so the last two lines are the answer to the
        // refused write and the read after it.
        const std::vector<std::string> last(t.lines.end() - 2, t.lines.end());
        const QJsonObject failure = Parse(last[0]);
        // The default of true makes a response without an "ok" fail the check rather than pass as
        // a refusal.
        EXPECT_FALSE(failure.value("ok").toBool(true)) << c.request << " -> " << last[0];
        EXPECT_EQ(failure.value("error").toObject().value("number").toInt(), c.number) << c.request;
        EXPECT_EQ(last[1], OkValue(c.kept)) << c.request;
        size_t changes = 0;
        // The comparison adds 0 or 1 for each line. All lines are counted, so a notification from
        // the refused write would raise the total above the setup's: above 0 for most cases, above
        // 1 for the last.
        for (const std::string& l : t.lines) changes += l.rfind(R"({"changed": )", 0) == 0;
        EXPECT_EQ(changes, c.setup.size()) << c.request << ": only the setup reports changes";
    }
}

}  // namespace
}  // namespace automatetest
