// The example host in a real X window, driven with real input events: the
// mouse over a data point is reported in data coordinates, a click on it
// selects it, a click inside the host's triangle selects the polygon, a click
// on the zoom bar zooms, and a right click opens the pop-up menu with its
// four items. Every wait is for something the host reports, never a pause;
// the display and the host end with the test, however it ends.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "support/ChildProcess.h"

using namespace std::chrono_literals;
using testsupport::ChildProcess;
using testsupport::RunCommand;
using testsupport::VirtualDisplay;

namespace {

struct ScreenPoint {
    int x = 0, y = 0;
};

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Reads "geometry NAME ... X Y" lines the host prints with --print-geometry.
std::optional<ScreenPoint> Geometry(const std::vector<std::string>& lines, const std::string& name) {
    for (const std::string& l : lines) {
        if (l.rfind("geometry " + name + " ", 0) != 0) continue;
        const std::vector<std::string> words = Words(l);
        if (words.size() < 4) continue;
        return ScreenPoint{std::stoi(words[words.size() - 2]), std::stoi(words.back())};
    }
    return std::nullopt;
}

// The numbers of a report such as "ZoomChanged X 1 12 Y 0 11" or
// "MouseMove 5 5.42 0", words that are no number left out.
std::vector<double> Numbers(const std::string& line) {
    std::vector<double> out;
    for (const std::string& w : Words(line)) {
        try {
            size_t used = 0;
            const double v = std::stod(w, &used);
            if (used == w.size()) out.push_back(v);
        } catch (const std::exception&) {
        }
    }
    return out;
}

class HostWindow {
public:
    HostWindow()
        : host_({DED_HOST, "--print-geometry"}, {{"DISPLAY", display_.Name()}, {"QT_QPA_PLATFORM", "xcb"}}) {}

    bool Ready() const { return display_.Ready(); }
    ChildProcess& Host() { return host_; }

    // xdotool waits until the pointer is there before it presses.
    void MoveTo(ScreenPoint p) {
        Xdotool({"mousemove", "--sync", std::to_string(p.x), std::to_string(p.y)});
    }
    void Click(int button) { Xdotool({"click", std::to_string(button)}); }
    // Press at `from`, move in steps to `to`, release, as a hand drags.
    // (xdotool's --sync would wait for a move when the pointer is there already.)
    void Drag(ScreenPoint from, ScreenPoint to) {
        Xdotool({"mousemove", std::to_string(from.x), std::to_string(from.y)});
        Xdotool({"mousedown", "1"});
        for (int i = 1; i <= 5; ++i)
            Xdotool({"mousemove", std::to_string(from.x + (to.x - from.x) * i / 5),
                     std::to_string(from.y + (to.y - from.y) * i / 5)});
        Xdotool({"mouseup", "1"});
    }
    void Key(const std::string& key) { Xdotool({"key", key}); }

    // The next report starting with `prefix` that `wanted` accepts.
    std::optional<std::string> WaitFor(const std::string& prefix,
                                       const std::function<bool(const std::string&)>& wanted,
                                       std::vector<std::string>* seen = nullptr) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < deadline) {
            auto line = host_.ReadLine(std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now()));
            if (!line) return std::nullopt;
            if (seen) seen->push_back(*line);
            if (line->rfind(prefix, 0) == 0 && wanted(*line)) return line;
        }
        return std::nullopt;
    }
    std::optional<std::string> WaitFor(const std::string& prefix) {
        return WaitFor(prefix, [](const std::string&) { return true; });
    }

private:
    void Xdotool(std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");
        EXPECT_EQ(RunCommand(args, nullptr, {{"DISPLAY", display_.Name()}}), 0) << args[1];
    }

    VirtualDisplay display_;  // made first, ended last
    ChildProcess host_;
};

}  // namespace

TEST(HostWindow, RealClicksSelectZoomAndOpenTheMenu) {
    HostWindow w;
    ASSERT_TRUE(w.Ready()) << "Xvfb did not start";

    std::vector<std::string> lines;
    ASSERT_TRUE(w.WaitFor("geometry chart", [](const std::string&) { return true; }, &lines))
        << "the host did not report its window";
    const auto point = Geometry(lines, "point");
    const auto polygon = Geometry(lines, "polygon");
    const auto zoomIn = Geometry(lines, "zoom-in");
    const auto chart = Geometry(lines, "chart");
    ASSERT_TRUE(point && polygon && zoomIn && chart);
    std::vector<double> view;
    for (const std::string& l : lines)
        if (l.rfind("view ", 0) == 0) view = Numbers(l);
    ASSERT_EQ(view.size(), 4u);

    // Point 5 of the wave, (5, 5 + 3 sin 3), is where the mouse is; a pixel
    // is a few hundredths of a unit on either axis.
    w.MoveTo(*point);
    const auto move = w.WaitFor("MouseMove", [](const std::string& l) {
        const std::vector<double> n = Numbers(l);
        return n.size() == 3 && std::abs(n[0] - 5) < 0.1 && std::abs(n[1] - 5.4234) < 0.1;
    });
    ASSERT_TRUE(move) << "no move reported at the point in data coordinates";
    EXPECT_EQ(Numbers(*move)[2], 0) << "inside the plot";
    w.Click(1);
    EXPECT_EQ(w.WaitFor("PointSelected").value_or("nothing"), "PointSelected 1 2 5");

    w.MoveTo(*polygon);
    w.Click(1);
    const auto hit = w.WaitFor("PolygonSelected");
    ASSERT_TRUE(hit) << "no polygon reported";
    const std::vector<double> h = Numbers(*hit);
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[0], 1);
    EXPECT_NEAR(h[1], 10.5, 0.1);
    EXPECT_NEAR(h[2], 3.5, 0.1);

    // One zoom-in step about the centre keeps three quarters of the X view.
    w.MoveTo(*zoomIn);
    w.Click(1);
    const auto zoomed = w.WaitFor("ZoomChanged");
    ASSERT_TRUE(zoomed) << "no zoom reported";
    const std::vector<double> z = Numbers(*zoomed);
    ASSERT_EQ(z.size(), 4u);
    const double width = view[1] - view[0];
    EXPECT_NEAR(z[0], view[0] + width / 8, 1e-3 * width);
    EXPECT_NEAR(z[1], view[1] - width / 8, 1e-3 * width);
    EXPECT_EQ(z[2], view[2]);
    EXPECT_EQ(z[3], view[3]);

    w.MoveTo(*chart);
    w.Click(3);
    EXPECT_EQ(w.WaitFor("menu shown").value_or("no menu"), "menu shown: &Copy, &Print, &EMF, &Zoom");
    w.Key("Escape");
}

// The wheel, a drag and the keys of a real pointer and keyboard in the
// example host (a ChartWidget, so MouseZoom is on): each change is reported
// once, and Backspace goes back to the exact view before the last one.
TEST(HostWindow, WheelDragAndKeysZoomAndGoBack) {
    HostWindow w;
    ASSERT_TRUE(w.Ready()) << "Xvfb did not start";
    std::vector<std::string> lines;
    ASSERT_TRUE(w.WaitFor("geometry chart", [](const std::string&) { return true; }, &lines));
    const auto chart = Geometry(lines, "chart");
    ASSERT_TRUE(chart);
    std::vector<double> view;
    for (const std::string& l : lines)
        if (l.rfind("view ", 0) == 0) view = Numbers(l);
    ASSERT_EQ(view.size(), 4u);

    w.MoveTo(*chart);
    w.Click(4);  // the wheel, one notch away from the user: zoom in
    const auto wheeled = w.WaitFor("ZoomChanged");
    ASSERT_TRUE(wheeled) << "the wheel zoomed nothing";
    const std::vector<double> a = Numbers(*wheeled);
    ASSERT_EQ(a.size(), 4u);
    EXPECT_NEAR(a[1] - a[0], 0.8 * (view[1] - view[0]), 1e-3 * (view[1] - view[0]));

    // A box drawn with the left button, 80 by 60 pixels.
    w.Drag(*chart, ScreenPoint{chart->x + 80, chart->y + 60});
    const auto boxed = w.WaitFor("ZoomChanged");
    ASSERT_TRUE(boxed) << "the box zoomed nothing";
    const std::vector<double> b = Numbers(*boxed);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_LT(b[1] - b[0], a[1] - a[0]);

    w.Key("BackSpace");
    EXPECT_EQ(w.WaitFor("ZoomChanged").value_or("nothing"), *wheeled) << "back to the view after the wheel";
    w.Key("Home");
    const auto reset = w.WaitFor("ZoomChanged");
    ASSERT_TRUE(reset);
    EXPECT_EQ(Numbers(*reset), view);
}
