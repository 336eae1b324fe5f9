// The user's input through the host verbs: mouse, keys, the scroll bars, the
// reset button and the pop-up menu with scripted answers, seen as the
// events and prompts a script reads back.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <cmath>

#include "AutomateRun.h"

namespace automatetest {
namespace {

const char* kTwoSeries = R"({"call": "RegisterData", "args": [[[1, 0, 1, 2], [0, 5, 6, 7], [0, 8, 9, 4]]]})";

std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

std::string Menu(bool zoomChecked, const char* answer) {
    return std::string(R"({"menu": "mnuPopUp", "items": [)"
                       R"({"name": "mnuCopy", "caption": "&Copy", "checked": false}, )"
                       R"({"name": "mnuPrint", "caption": "&Print", "checked": false}, )"
                       R"({"name": "mnuEMF", "caption": "&EMF", "checked": false}, )"
                       R"({"name": "mnuZoom", "caption": "&Zoom", "checked": )") +
           (zoomChecked ? "true" : "false") + "}], \"answer\": " + answer + "}";
}

// Where data point (x, y) lies on the chart, from the geometry the drawing left.
struct Geometry {
    double left = 0, bottom = 0, x0 = 0, y0 = 0, sx = 0, sy = 0;
    double X(double x) const { return left + (x - x0) * sx; }
    double Y(double y) const { return bottom - (y - y0) * sy; }
};

// The geometry after the requests that set up and draw the chart.
Geometry ChartGeometry(std::vector<std::string> requests = {kTwoSeries, R"({"let": "DoZoom", "value": true})",
                                                            R"({"call": "Refresh"})"}) {
    const size_t n = requests.size();
    for (const char* field : {"PlotRect", "TransformedView", "XAxisScale", "YAxisScale"})
        requests.push_back(std::string(R"({"host": "inspect", "field": ")") + field + "\"}");
    const std::vector<std::string> r = Responses(RunAutomate(requests));
    Geometry g;
    if (r.size() != n + 4) return g;
    const QJsonArray rect = Parse(r[n]).value("value").toObject().value("items").toArray();
    const QJsonArray view = Parse(r[n + 1]).value("value").toObject().value("items").toArray();
    g.left = rect.at(0).toDouble();
    g.bottom = rect.at(3).toDouble();
    g.x0 = view.at(0).toDouble();
    g.y0 = view.at(2).toDouble();
    g.sx = Parse(r[n + 2]).value("value").toDouble();
    g.sy = Parse(r[n + 3]).value("value").toDouble();
    return g;
}

TEST(AutomateInput, TheUsersInputReachesTheControlAsItsEventsAndPrompts) {
    const Geometry g = ChartGeometry();
    ASSERT_GT(g.sx, 0);
    // Point 2 of series 1 is (1, 6); the press is 30 twips off in x and y.
    const std::string px = Num(g.X(1)), py = Num(g.Y(6));
    const std::string qx = Num(g.X(1) + 30), qy = Num(g.Y(6) - 30);
    const std::string at = R"(, "x": )" + px + R"(, "y": )" + py + "}";
    const std::string near = R"(, "x": )" + qx + R"(, "y": )" + qy + "}";
    const Transcript t = RunAutomate({
        kTwoSeries,
        R"({"let": "DoZoom", "value": true})",
        R"({"call": "Refresh"})",
        R"({"host": "mouse", "event": "MouseMove")" + at,
        R"({"host": "mouse", "event": "MouseDown", "button": 1)" + near,
        R"({"host": "mouse", "event": "MouseUp", "button": 1)" + near,
        R"({"host": "mouse", "event": "Click"})",
        R"({"host": "key", "event": "KeyDown", "surface": "UserControl", "code": 65, "shift": 1})",
        R"({"host": "key", "event": "KeyPress", "code": 97})",
        R"({"host": "scroll", "control": "HScroll_zoom", "value": 3})",
        R"({"get": "XAxisMin"})",
        R"({"host": "scroll", "control": "HScroll_zoom", "value": -5, "event": "Scroll"})",
        R"({"get": "XAxisMin"})",
        R"({"host": "scroll", "control": "HScroll_pan", "value": 1})",
        R"({"host": "click", "control": "Command_reset"})",
        R"({"get": "XAxisMax"})",
        R"({"host": "answer", "menu": "mnuZoom"})",
        R"({"host": "mouse", "event": "MouseDown", "button": 2)" + at,
        R"({"host": "mouse", "event": "MouseDown", "button": 2)" + at,
        R"({"host": "mouse", "event": "Wheel"})",
        R"({"host": "key", "event": "KeyTyped", "code": 1})",
    });
    std::vector<std::string> lines(t.lines.begin() + std::min<size_t>(4, t.lines.size()), t.lines.end());
    const std::vector<std::string> expected = {
        "",  // the move: read below
        R"({"ok": true})",
        R"({"event": "PointSelected", "args": [1, 1, 2]})",
        R"({"ok": true})",
        R"({"event": "MouseUp", "args": [1, 0, )" + qx + ", " + qy + "]}",
        R"({"ok": true})",
        R"({"event": "Click", "args": []})",
        R"({"ok": true})",
        R"({"event": "KeyDown", "args": [65, 1]})",
        R"({"ok": true})",
        R"({"event": "KeyPress", "args": [97]})",
        R"({"ok": true})",
        // A move past the bar's end stops there: one zoom-in step of 0..2.
        R"({"event": "ZoomChanged", "args": []})",
        R"({"ok": true})",
        R"({"ok": true, "value": 0.25})",
        R"({"event": "ZoomChanged", "args": []})",
        R"({"ok": true})",
        R"({"ok": true, "value": 0})",
        R"({"event": "ZoomChanged", "args": []})",
        R"({"ok": true})",
        R"({"event": "ZoomChanged", "args": []})",
        R"({"ok": true})",
        R"({"ok": true, "value": 2})",
        R"({"ok": true})",
        Menu(true, R"("mnuZoom")"),
        R"({"changed": "DoZoom"})",
        R"({"ok": true})",
        Menu(false, "null"),
        R"({"ok": true})",
    };
    ASSERT_GE(lines.size(), expected.size() + 2);
    for (size_t i = 1; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;
    // The move is reported in data coordinates: the point, to within the
    // whole twips the press was given in.
    const QJsonObject move = Parse(lines[0]);
    EXPECT_EQ(move.value("event").toString(), "MouseMove");
    const QJsonArray args = move.value("args").toArray();
    ASSERT_EQ(args.size(), 7);
    EXPECT_EQ(args.at(2).toDouble(), std::stod(px));
    EXPECT_EQ(args.at(3).toDouble(), std::stod(py));
    EXPECT_EQ(args.at(4).toInt(), 0);
    EXPECT_NEAR(args.at(5).toDouble(), 1, 1 / g.sx);
    EXPECT_NEAR(args.at(6).toDouble(), 6, 1 / g.sy);
    for (size_t i = expected.size(); i < expected.size() + 2; ++i)
        EXPECT_EQ(Parse(lines[i]).value("error").toObject().value("number").toInt(), -1) << lines[i];
    EXPECT_EQ(t.status, 0);
}

}  // namespace
}  // namespace automatetest

namespace automatetest {
namespace {

// On a Time axis the reports carry the exact seconds and their ISO 8601
// text beside the numbers of the interface.
TEST(AutomateInput, ReportsOnATimeAxisGiveTheTimes) {
    const std::vector<std::string> setup = {
        R"({"let": "XAxisType", "value": 2})",
        R"({"call": "RegisterData", "args": [[[1, 1772625600, 1772625601, 1772625602.5], [0, 5, 6, 7]]]})",
        R"({"call": "Refresh"})",
    };
    const Geometry g = ChartGeometry(setup);
    ASSERT_GT(g.sx, 0);
    // The third point lies 2.5 s after the first, which is the axis's origin.
    const double x = g.X(2.5), y = g.Y(7);
    std::vector<std::string> requests = setup;
    requests.push_back(R"({"host": "mouse", "event": "MouseDown", "button": 1, "x": )" + Num(x) + R"(, "y": )" +
                       Num(y) + "}");
    requests.push_back(R"({"host": "mouse", "event": "MouseMove", "x": )" + Num(x) + R"(, "y": )" + Num(y + 300) + "}");
    const Transcript t = RunAutomate(requests);
    QJsonObject selected, moved;
    for (const std::string& line : t.lines) {
        const QJsonObject o = Parse(line);
        if (o.value("event") == "PointSelected") selected = o;
        if (o.value("event") == "MouseMove") moved = o;
    }
    EXPECT_EQ(selected.value("args").toArray(), QJsonArray({1, 1, 3}));
    EXPECT_EQ(selected.value("x").toDouble(), 1772625602.5);
    EXPECT_EQ(selected.value("xTime").toString(), "2026-03-04T12:00:02.5Z");
    EXPECT_FALSE(selected.contains("yTime")) << "Y is no Time axis";
    EXPECT_NEAR(moved.value("x").toDouble(), 1772625602.5, 0.05) << "the exact time under the mouse";
    EXPECT_TRUE(moved.value("xTime").toString().startsWith("2026-03-04T12:00:02")) << moved.value("xTime").toString().toStdString();
}

}  // namespace
}  // namespace automatetest
