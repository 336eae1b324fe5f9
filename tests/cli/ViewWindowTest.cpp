// graphctl view opens a real window with the chart and its zoom controls.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <thread>

#include "support/ChildProcess.h"

using namespace std::chrono_literals;
using testsupport::ChildProcess;
using testsupport::RunCommand;
using testsupport::VirtualDisplay;

TEST(ViewWindow, ShowsTheChartInAWindow) {
    VirtualDisplay display(1024, 768);
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    std::map<std::string, std::string> env{{"DISPLAY", display.Name()}, {"QT_QPA_PLATFORM", "xcb"}};
    ChildProcess view({DED_GRAPHCTL, "view", "--type", "line", "--title", "Viewed", "--width", "600", "--height",
                       "400"},
                      env);
    std::string found;
    ASSERT_EQ(RunCommand({"timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--name", "graphctl view"},
                         &found, env),
              0);
    EXPECT_FALSE(found.empty());
    // The window is mapped; give the first paint a moment, then read the screen.
    std::string shot = (std::filesystem::temp_directory_path() / ("ded-view-" + std::to_string(::getpid()) + ".png")).string();
    QImage img;
    for (int attempt = 0; attempt < 20; ++attempt) {
        std::this_thread::sleep_for(200ms);
        if (RunCommand({"import", "-window", "root", shot}, nullptr, env) != 0) continue;
        img = QImage(QString::fromStdString(shot));
        int white = 0, dark = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) {
                int g = qGray(img.pixel(x, y));
                white += g > 250;
                dark += g < 60;
            }
        if (white > 20000 && dark > 300) break;  // a white chart surface with lines and texts on it
        img = QImage();
    }
    std::filesystem::remove(shot);
    EXPECT_FALSE(img.isNull()) << "no chart appeared on the screen";
    EXPECT_TRUE(view.Running());
}
