// Zoom and pan with the mouse and keys (MouseZoom), driven through the wheel
// and drag host verbs as a script would: what stays under the cursor, what a
// box zooms to, how far a drag pans, the history, and one ZoomChanged per
// gesture. With the switch off the wheel and drags change nothing.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <cmath>

#include "AutomateRun.h"

namespace automatetest {
namespace {

// Eleven points on 0..10, values 0..100, both axes from the data.
const char* kData =
    R"({"call": "RegisterData", "args": [[[1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10], [0, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100]]]})";
// The same over four decades on LogLinear X.
const char* kLogData =
    R"({"call": "RegisterData", "args": [[[1, 1, 10, 100, 1000, 10000], [0, 1, 2, 3, 4, 5]]]})";

struct Geometry {
    double left = 0, bottom = 0, x0 = 0, x1 = 0, y0 = 0, y1 = 0, sx = 0, sy = 0;
    // Drawing units of a place in transformed units, and back.
    double X(double t) const { return left + (t - x0) * sx; }
    double Y(double t) const { return bottom - (t - y0) * sy; }
    double TX(double x) const { return x0 + (x - left) / sx; }
};

const std::vector<std::string> kGeometryRequests = {
    R"({"host": "inspect", "field": "PlotRect"})",
    R"({"host": "inspect", "field": "TransformedView"})",
    R"({"host": "inspect", "field": "XAxisScale"})",
    R"({"host": "inspect", "field": "YAxisScale"})",
};

// The geometry from the last four responses of a session ending with kGeometryRequests.
Geometry ReadGeometry(const std::vector<std::string>& r) {
    Geometry g;
    if (r.size() < 4) return g;
    const size_t n = r.size();
    const QJsonArray rect = Parse(r[n - 4]).value("value").toObject().value("items").toArray();
    const QJsonArray view = Parse(r[n - 3]).value("value").toObject().value("items").toArray();
    g.left = rect.at(0).toDouble();
    g.bottom = rect.at(3).toDouble();
    g.x0 = view.at(0).toDouble();
    g.x1 = view.at(1).toDouble();
    g.y0 = view.at(2).toDouble();
    g.y1 = view.at(3).toDouble();
    g.sx = Parse(r[n - 2]).value("value").toDouble();
    g.sy = Parse(r[n - 1]).value("value").toDouble();
    return g;
}

std::vector<std::string> Session(const char* data, std::vector<std::string> gestures, bool mouseZoom = true,
                                 bool logX = false) {
    std::vector<std::string> requests = {data};
    if (logX) requests.insert(requests.begin(), R"({"let": "XAxisType", "value": 1})");
    if (mouseZoom) requests.push_back(R"({"let": "MouseZoom", "value": true})");
    requests.push_back(R"({"call": "Refresh"})");
    requests.insert(requests.end(), gestures.begin(), gestures.end());
    requests.insert(requests.end(), kGeometryRequests.begin(), kGeometryRequests.end());
    return RunAutomate(requests).lines;
}

std::string Wheel(double x, double y, int delta, int shift = 0) {
    return R"({"host": "wheel", "x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) +
           R"(, "delta": )" + std::to_string(delta) + R"(, "shift": )" + std::to_string(shift) + "}";
}
std::string Drag(int button, int shift, double x1, double y1, double x2, double y2) {
    return R"({"host": "drag", "button": )" + std::to_string(button) + R"(, "shift": )" + std::to_string(shift) +
           R"(, "x1": )" + std::to_string(x1) + R"(, "y1": )" + std::to_string(y1) + R"(, "x2": )" +
           std::to_string(x2) + R"(, "y2": )" + std::to_string(y2) + R"(, "steps": 6})";
}

int ZoomEvents(const std::vector<std::string>& lines) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), std::string(R"({"event": "ZoomChanged", "args": []})")));
}

TEST(AutomateGestures, TheWheelKeepsThePointUnderTheCursor) {
    for (bool log : {false, true}) {
        SCOPED_TRACE(log ? "LogLinear X" : "linear");
        const char* data = log ? kLogData : kData;
        const Geometry before = ReadGeometry(Session(data, {}, true, log));
        ASSERT_GT(before.sx, 0);
        // A place a third of the way along X and two thirds up.
        const double tx = before.x0 + (before.x1 - before.x0) / 3, ty = before.y0 + (before.y1 - before.y0) * 2 / 3;
        const double x = before.X(tx), y = before.Y(ty);
        for (int delta : {120, 360, -240}) {
            SCOPED_TRACE(delta);
            const std::vector<std::string> lines = Session(data, {Wheel(x, y, delta)}, true, log);
            const Geometry after = ReadGeometry(lines);
            EXPECT_EQ(ZoomEvents(lines), 1);
            const double width = (after.x1 - after.x0) / (before.x1 - before.x0);
            EXPECT_NEAR(width, std::pow(0.8, delta / 120.0), 1e-3) << "zoomed by the notches";
            // The same data point is still under the cursor, to within a pixel (15 twips).
            EXPECT_NEAR(after.X(tx), x, 15);
            EXPECT_NEAR(after.Y(ty), y, 15);
        }
    }
    // Ctrl zooms X alone, Shift Y alone.
    const Geometry before = ReadGeometry(Session(kData, {}));
    const double x = before.X(5), y = before.Y(50);
    Geometry g = ReadGeometry(Session(kData, {Wheel(x, y, 120, 2)}));
    EXPECT_LT(g.x1 - g.x0, before.x1 - before.x0);
    EXPECT_NEAR(g.y1 - g.y0, before.y1 - before.y0, 1e-4);
    g = ReadGeometry(Session(kData, {Wheel(x, y, 120, 1)}));
    EXPECT_NEAR(g.x1 - g.x0, before.x1 - before.x0, 1e-5);
    EXPECT_LT(g.y1 - g.y0, before.y1 - before.y0);
}

TEST(AutomateGestures, ABoxZoomsToItsRangeAndADragPans) {
    const Geometry g = ReadGeometry(Session(kData, {}));
    ASSERT_GT(g.sx, 0);
    // A box from data (2, 20) to (6, 80), drawn from its lower right corner.
    std::vector<std::string> lines = Session(kData, {Drag(1, 0, g.X(6), g.Y(20), g.X(2), g.Y(80))});
    Geometry z = ReadGeometry(lines);
    EXPECT_EQ(ZoomEvents(lines), 1);
    EXPECT_NEAR(z.x0, 2, 1 / g.sx);
    EXPECT_NEAR(z.x1, 6, 1 / g.sx);
    EXPECT_NEAR(z.y0, 20, 1 / g.sy);
    EXPECT_NEAR(z.y1, 80, 1 / g.sy);

    // A middle drag, and a Shift+left drag, move the view by the distance dragged.
    for (auto [button, shift] : {std::pair{4, 0}, std::pair{1, 1}}) {
        lines = Session(kData, {Drag(button, shift, g.X(5), g.Y(50), g.X(4.5), g.Y(55))});
        z = ReadGeometry(lines);
        EXPECT_EQ(ZoomEvents(lines), 1) << "one event at the end of the drag";
        EXPECT_NEAR(z.x0 - g.x0, 0.5, 1 / g.sx);
        EXPECT_NEAR(z.y0 - g.y0, -5, 1 / g.sy);
    }
    // A press that does not move selects (as ever) and zooms nothing.
    lines = Session(kData, {Drag(1, 0, g.X(5), g.Y(50), g.X(5) + 30, g.Y(50))});
    EXPECT_EQ(ZoomEvents(lines), 0);
    EXPECT_DOUBLE_EQ(ReadGeometry(lines).x0, g.x0);
}

TEST(AutomateGestures, BackAndForwardRestoreTheExactViews) {
    const Geometry g = ReadGeometry(Session(kData, {}));
    const std::vector<std::string> views = {
        R"({"get": "XAxisMin"})", R"({"get": "XAxisMax"})", R"({"get": "YAxisMin"})", R"({"get": "YAxisMax"})"};
    std::vector<std::string> steps = views;
    steps.push_back(Wheel(g.X(3), g.Y(30), 120));
    steps.insert(steps.end(), views.begin(), views.end());
    steps.push_back(Drag(1, 0, g.X(2), g.Y(20), g.X(4), g.Y(40)));
    steps.push_back(R"({"call": "ZoomBack"})");
    steps.insert(steps.end(), views.begin(), views.end());
    steps.push_back(R"({"host": "key", "event": "KeyDown", "code": 8})");  // Backspace: back again
    steps.insert(steps.end(), views.begin(), views.end());
    steps.push_back(R"({"host": "key", "event": "KeyDown", "code": 39, "shift": 4})");  // Alt+Right: forward
    steps.insert(steps.end(), views.begin(), views.end());
    steps.push_back(R"({"call": "ZoomBack"})");
    steps.push_back(R"({"call": "ZoomBack"})");  // nothing left: no change, no event
    const std::vector<std::string> lines = Session(kData, steps);
    std::vector<std::string> values;
    for (const std::string& l : lines)
        if (l.rfind(R"({"ok": true, "value": )", 0) == 0 && l.find("items") == std::string::npos) values.push_back(l);
    ASSERT_GE(values.size(), 16u);
    const std::vector<std::string> initial(values.begin(), values.begin() + 4), wheeled(values.begin() + 4, values.begin() + 8);
    EXPECT_NE(initial, wheeled);
    EXPECT_EQ(std::vector<std::string>(values.begin() + 8, values.begin() + 12), wheeled) << "back from the box";
    EXPECT_EQ(std::vector<std::string>(values.begin() + 12, values.begin() + 16), initial) << "back from the wheel";
    EXPECT_EQ(std::vector<std::string>(values.begin() + 16, values.begin() + 20), wheeled) << "forward again";
    EXPECT_EQ(ZoomEvents(lines), 6);
}

TEST(AutomateGestures, KeysPanAndZoomAndTheSwitchOffChangesNothing) {
    const Geometry g = ReadGeometry(Session(kData, {}));
    Geometry k = ReadGeometry(Session(kData, {R"({"host": "key", "event": "KeyDown", "code": 39})"}));
    EXPECT_NEAR(k.x0 - g.x0, (g.x1 - g.x0) / 10, 1e-4) << "Right pans a tenth";
    k = ReadGeometry(Session(kData, {R"({"host": "key", "event": "KeyDown", "code": 107})"}));
    EXPECT_NEAR(k.x1 - k.x0, 0.8 * (g.x1 - g.x0), 1e-4) << "+ zooms about the centre";
    EXPECT_NEAR(k.x0 + k.x1, g.x0 + g.x1, 1e-4);
    k = ReadGeometry(Session(kData, {R"({"host": "key", "event": "KeyDown", "code": 107})",
                                     R"({"host": "key", "event": "KeyDown", "code": 36})"}));
    EXPECT_DOUBLE_EQ(k.x0, g.x0) << "Home resets";

    const std::vector<std::string> off =
        Session(kData, {Wheel(g.X(5), g.Y(50), 120), Drag(1, 0, g.X(6), g.Y(20), g.X(2), g.Y(80)),
                        R"({"host": "key", "event": "KeyDown", "code": 39})"},
                false);
    EXPECT_EQ(ZoomEvents(off), 0);
    const Geometry same = ReadGeometry(off);
    EXPECT_DOUBLE_EQ(same.x0, g.x0);
    EXPECT_DOUBLE_EQ(same.x1, g.x1);
    EXPECT_DOUBLE_EQ(same.y0, g.y0);
}

}  // namespace
}  // namespace automatetest
