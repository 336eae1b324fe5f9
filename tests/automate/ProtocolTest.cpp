// The line protocol as a host sees it: one response per request, the
// notifications a request caused before its response, errors that leave
// the session usable.
#include <gtest/gtest.h>

#include "AutomateRun.h"
#include "support/ChildProcess.h"

namespace automatetest {
namespace {

// Runs sessions of the automate subcommand and checks the lines they answer, the errors they
// report and the exit status. Tests in which notifications or prompts matter look at the whole
// Transcript; the others pass it through Responses, which leaves one line for each request that is
// answered. Every test and every error case starts a session of its own, so a property not yet
// written still has the value of a new instance, such as 35 for MarkerSize. The command line tests
// at the end start the program with bad and good options.
TEST(AutomateProtocol, DocumentedExampleSessionAnswersExactly) {
    const Transcript t = RunAutomate({
        R"({"call": "RegisterData", "args": [[[1, 0, 1, 2], [0, 5, 6, 7], [0, 8, 9, null]]]})",
        R"({"call": "SetSeriesOptions", "args": [1, 3]})",
        R"({"call": "set_pen_colour", "args": [17, 0]})",
        R"({"let": "XAxisMin", "value": 5})",
    });
    // Four requests give six lines, as a message box and a change notification each precede an ok.
    // The invalid series index is reported in the box and the call still succeeds. The answer to
    // set_pen_colour returns its arguments as the call left them: 0 was sent, 255 comes back.
    const std::vector<std::string> expected = {
        R"({"ok": true, "args": [[[1, 0, 1, 2], [0, 5, 6, 7], [0, 8, 9, null]]]})",
        R"({"msgbox": "The series index is invalid", "buttons": "OK", "answer": "OK"})",
        R"({"ok": true, "args": [1, 3]})",
        R"({"ok": true, "args": [17, 255]})",
        R"({"changed": "XAxisMin"})",
        R"({"ok": true})",
    };
    EXPECT_EQ(t.lines, expected);
    EXPECT_EQ(t.status, 0);
}

struct ErrorCase {
    const char* request;
    // In the cases below, -1 goes with a request that cannot be understood or a host verb that
    // fails. Positive numbers come from using a member: unknown or not writable, wrong type,
    // overflow, wrong arguments.
    int number;
    // Matched as a piece, so the rest of the wording may change freely.
    const char* descriptionPart;  // a piece the description must contain
};

// Holds no state; it exists to hand one ErrorCase to each run of the test.
class AutomateErrors : public ::testing::TestWithParam<ErrorCase> {};

// The second request is the same in all cases. It shows that the session goes on, and for the
// cases that write MarkerSize also that the old value is kept.
TEST_P(AutomateErrors, FailureIsReportedAndTheNextLineStillWorks) {
    const ErrorCase c = GetParam();
    const Transcript t = RunAutomate({c.request, R"({"get": "MarkerSize"})"});
    const std::vector<std::string> r = Responses(t);
    ASSERT_EQ(r.size(), 2u) << c.request;
    const QJsonObject failure = Parse(r[0]);
    // A missing "ok" counts as true here and so fails the check.
    EXPECT_FALSE(failure.value("ok").toBool(true)) << r[0];
    EXPECT_EQ(failure.value("error").toObject().value("number").toInt(), c.number) << r[0];
    EXPECT_NE(failure.value("error").toObject().value("description").toString().toStdString().find(c.descriptionPart),
              std::string::npos)
        << r[0];
    EXPECT_EQ(r[1], R"({"ok": true, "value": 35})");
    EXPECT_EQ(t.status, 0);
}

// Some cases look alike but fail at different points. For MarkerSize, {"I2": 40000} overflows in
// the 16-bit typed value, which ends at 32767, while 3e10 is too large for the property itself. An
// argument given as {"missing": true} counts as left out, so it gets the same 449 as a list that
// is too short.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutomateErrors,
    ::testing::Values(
        ErrorCase{"this is not json", -1, "not valid JSON"},
        ErrorCase{R"({"get": "MarkerSize")", -1, "not valid JSON"},
        ErrorCase{"[1, 2, 3]", -1, "JSON object"},
        ErrorCase{R"({"id": 4})", -1, "not a request"},
        ErrorCase{R"({"get": 12})", -1, "must name a member"},
        ErrorCase{R"({"get": "Title", "let": "Title", "value": 1})", -1, "one kind"},
        ErrorCase{R"({"let": "Title"})", -1, "needs a \"value\""},
        ErrorCase{R"({"call": "RegisterData", "args": 5})", -1, "must be a list"},
        ErrorCase{R"({"let": "XAxisMin", "value": {"R5": 1}})", -1, "unrecognised value"},
        ErrorCase{R"({"set": "TitleFont", "value": {"fontref": "nobody"}})", -1, "no font named"},
        ErrorCase{R"({"host": "teleport"})", -1, "unknown host verb"},
        ErrorCase{R"({"host": "inspect"})", -1, "\"field\""},
        ErrorCase{R"({"get": "NoSuchMember"})", 438, "doesn't support"},
        ErrorCase{R"({"let": "XAxisScale", "value": 1})", 438, "doesn't support"},
        ErrorCase{R"({"set": "Title", "value": "x"})", 438, "doesn't support"},
        ErrorCase{R"({"let": "MarkerSize", "value": "twelve"})", 13, "Type mismatch"},
        ErrorCase{R"({"let": "MarkerSize", "value": [1, 2]})", 13, "Type mismatch"},
        ErrorCase{R"({"set": "Font", "value": 3})", 13, "Type mismatch"},
        ErrorCase{R"({"let": "MarkerSize", "value": 3e10})", 6, "Overflow"},
        ErrorCase{R"({"let": "XAxisMin", "value": 1e300})", 6, "Overflow"},
        ErrorCase{R"({"let": "MarkerSize", "value": {"I2": 40000}})", 6, "Overflow"},
        ErrorCase{R"({"let": "BorderStyle", "value": 40000})", 6, "Overflow"},
        ErrorCase{R"({"call": "Refresh", "args": [1]})", 450, "Wrong number"},
        ErrorCase{R"({"call": "SetSeriesOptions", "args": [1]})", 449, "not optional"},
        ErrorCase{R"({"call": "SetSeriesOptions", "args": [{"missing": true}, 1]})", 449, "not optional"},
        ErrorCase{R"({"host": "pixel", "x": 100000, "y": 0})", -1, "outside"}));

// The id keeps its JSON type, text or number, and stands directly after "ok" in both kinds of
// answer. The failure is compared up to its error number, leaving the description open.
TEST(AutomateProtocol, IdIsCopiedIntoSuccessAndFailure) {
    const std::vector<std::string> r = Responses(RunAutomate({
        R"({"id": "first", "get": "ChartType"})",
        R"({"id": 17, "get": "Nope"})",
    }));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], R"({"ok": true, "id": "first", "value": 0})");
    EXPECT_EQ(r[1].rfind(R"({"ok": false, "id": 17, "error": {"number": 438)", 0), 0u) << r[1];
}

// What each bad line is answered with is not checked here, just that it is answered, that a normal
// read still works at the end and that the program exits with 0.
TEST(AutomateProtocol, HostileLinesNeitherCrashNorStopTheSession) {
    // 5000 opening brackets that are never closed, to try the parser's handling of depth.
    const std::string deep(5000, '[');
    const std::vector<std::string> requests = {
        deep,
        "{\"get\": \"Title\x01\xff\"}",
        R"({"call": "RegisterData", "args": [{"lbound": [2147483647], "items": [1, 2]}]})",
        R"({"call": "RegisterData", "args": [[[1, 2], [3]]]})",
        R"({"call": "DrawPolygon", "args": [1000000, [], [], 0, 0, 1]})",
        R"({"host": "dc", "kind": "image", "width": 100000, "height": 100000})",
        R"({"host": "resize", "width": -5, "height": 10})",
        "",
        "   ",
        R"({"get": "MarkerSize"})",
    };
    const Transcript t = RunAutomate(requests);
    const std::vector<std::string> r = Responses(t);
    // Ten requests, two of them empty or blank, must give eight responses.
    ASSERT_EQ(r.size(), requests.size() - 2) << "blank lines get no response";
    EXPECT_EQ(r.back(), R"({"ok": true, "value": 35})");
    EXPECT_EQ(t.status, 0);
}

// Writes under one spelling and reads under another, so both must reach the same property.
TEST(AutomateProtocol, MemberNamesMatchWithoutRegardToCase) {
    const std::vector<std::string> r = Responses(RunAutomate({
        R"({"let": "xaxismin", "value": 2.5})",
        R"({"get": "XAXISMIN"})",
        R"({"call": "REFRESH"})",
    }));
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1], R"({"ok": true, "value": 2.5})");
    EXPECT_EQ(r[2], R"({"ok": true})");
}

// The menu's answer is sent before the mouse press that opens the menu, because the prompt needs
// its reply while that request is still being handled.
TEST(AutomateProtocol, EventsAndPromptsComeBeforeTheResponseOfTheirRequest) {
    const Transcript t = RunAutomate({
        R"({"call": "RegisterData", "args": [[[1, 0, 1, 2], [0, 5, 6, 7]]]})",
        R"({"call": "Refresh"})",
        R"({"host": "key", "event": "KeyDown", "code": 65, "shift": 1})",
        R"({"host": "answer", "menu": null})",
        R"({"host": "mouse", "event": "MouseDown", "button": 2, "x": 1000, "y": 1000})",
    });
    ASSERT_GE(t.lines.size(), 7u);
    EXPECT_EQ(t.lines[2], R"({"event": "KeyDown", "args": [65, 1]})");
    EXPECT_EQ(t.lines[3], R"({"ok": true})");
    EXPECT_EQ(t.lines[5].rfind(R"({"menu": "mnuPopUp", "items": [{"name": "mnuCopy", "caption": "&Copy", "checked": false})", 0), 0u)
        << t.lines[5];
    EXPECT_NE(t.lines[5].find(R"("answer": null})"), std::string::npos) << t.lines[5];
    EXPECT_EQ(t.lines[6], R"({"ok": true})");
}

TEST(AutomateCommandLine, UnknownSubcommandOrOptionExitsWithStatus2) {
    // The offscreen platform lets Qt start without a display. The output is collected but not
    // looked at; the exit status is what counts.
    auto testsupportRun = [](const std::vector<std::string>& argv) {
        std::string output;
        return testsupport::RunCommand(argv, &output, {{"QT_QPA_PLATFORM", "offscreen"}});
    };
    EXPECT_EQ(testsupportRun({DED_GRAPHCTL, "frobnicate"}), 2);
    EXPECT_EQ(testsupportRun({DED_GRAPHCTL}), 2);
    // A known option at the end of the line, without its value.
    EXPECT_EQ(testsupportRun({DED_GRAPHCTL, "automate", "--width"}), 2);
    EXPECT_EQ(testsupportRun({DED_GRAPHCTL, "automate", "--colour", "red"}), 2);
}

TEST(AutomateCommandLine, StartsAtTheGivenSize) {
    const std::vector<std::string> r = Responses(RunAutomate({R"({"host": "controls"})"}, {"--width", "6000", "--height", "4500"}));
    ASSERT_EQ(r.size(), 1u);
    // A missing key yields an empty object and then a width of 0, so a changed answer fails the
    // comparisons below instead of crashing.
    const QJsonObject graph = Parse(r[0]).value("value").toObject().value("Picture_graph").toObject();
    EXPECT_EQ(graph.value("Width").toDouble(), 6000);
    EXPECT_EQ(graph.value("Height").toDouble(), 4500);
}

}  // namespace
}  // namespace automatetest
