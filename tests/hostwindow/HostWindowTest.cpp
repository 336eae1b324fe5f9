// The example host in a real X window, driven with real input events:
// a click on a data point selects it, a click on the zoom bar zooms, and a
// right click opens the pop-up menu with its four items.
#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "support/ChildProcess.h"

using namespace std::chrono_literals;
using testsupport::ChildProcess;
using testsupport::RunCommand;
using testsupport::VirtualDisplay;

namespace {

struct ScreenPoint {
    int x = 0, y = 0;
};

// Reads "geometry NAME ... X Y" lines the host prints with --print-geometry.
std::optional<ScreenPoint> Geometry(const std::vector<std::string>& lines, const std::string& name) {
    for (const std::string& l : lines) {
        if (l.rfind("geometry " + name + " ", 0) != 0) continue;
        std::istringstream in(l);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        if (words.size() < 4) continue;
        return ScreenPoint{std::stoi(words[words.size() - 2]), std::stoi(words.back())};
    }
    return std::nullopt;
}

void Click(const std::string& display, ScreenPoint p, int button) {
    std::map<std::string, std::string> env{{"DISPLAY", display}};
    RunCommand({"xdotool", "mousemove", std::to_string(p.x), std::to_string(p.y)}, nullptr, env);
    std::this_thread::sleep_for(150ms);
    RunCommand({"xdotool", "click", std::to_string(button)}, nullptr, env);
}

}  // namespace

TEST(HostWindow, RealClicksSelectZoomAndOpenTheMenu) {
    VirtualDisplay display;
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    ChildProcess host({DED_HOST, "--print-geometry"},
                      {{"DISPLAY", display.Name()}, {"QT_QPA_PLATFORM", "xcb"}});

    std::vector<std::string> lines;
    ASSERT_TRUE(host.WaitFor("geometry chart", 20s, &lines)) << "the host did not report its window";
    auto point = Geometry(lines, "point");
    auto zoomIn = Geometry(lines, "zoom-in");
    auto chart = Geometry(lines, "chart");
    ASSERT_TRUE(point && zoomIn && chart);

    Click(display.Name(), *point, 1);
    auto selected = host.WaitFor("PointSelected", 10s, &lines);
    ASSERT_TRUE(selected) << "no selection reported";
    EXPECT_EQ(*selected, "PointSelected 1 2 5");

    Click(display.Name(), *zoomIn, 1);
    EXPECT_TRUE(host.WaitFor("ZoomChanged", 10s, &lines)) << "no zoom reported";

    Click(display.Name(), *chart, 3);
    auto menu = host.WaitFor("menu shown", 10s, &lines);
    ASSERT_TRUE(menu) << "no menu opened";
    EXPECT_EQ(*menu, "menu shown: &Copy, &Print, &EMF, &Zoom");
    RunCommand({"xdotool", "key", "Escape"}, nullptr, {{"DISPLAY", display.Name()}});
}
