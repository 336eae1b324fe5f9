// Copying on a real X display: graphctl draws a chart and the user chooses
// Copy; while graphctl still runs, another program (xclip) pastes the image
// and gets the drawing surface's pixels, highlight included, and nothing of
// what the clipboard held before.
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <unistd.h>

#include "support/ChildProcess.h"

namespace {

using namespace std::chrono_literals;
using testsupport::ChildProcess;
using testsupport::RunCommand;
using testsupport::VirtualDisplay;

class ClipboardOnDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
        dir = std::filesystem::temp_directory_path() / ("ded-clipboard-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        env = {{"DISPLAY", display.Name()}, {"QT_QPA_PLATFORM", "xcb"}};
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // One request to the running graphctl and its response line, parsed.
    QJsonObject Request(ChildProcess& graphctl, const std::string& line) {
        graphctl.Write(line + "\n");
        const std::optional<std::string> response = graphctl.WaitFor("\"ok\"", 20s);
        EXPECT_TRUE(response) << "no answer to " << line;
        return response ? QJsonDocument::fromJson(QByteArray::fromStdString(*response)).object() : QJsonObject();
    }
    // What another program on the display pastes, in this format, into a file.
    std::string Paste(const std::string& target, const std::string& file) {
        return RunCommand({"sh", "-c", "timeout 20 xclip -selection clipboard -t " + target + " -o > " + file},
                          nullptr, env) == 0
                   ? file
                   : std::string();
    }
    std::string PastedTargets() {
        const std::string file = (dir / "targets.txt").string();
        std::string targets;
        RunCommand({"cat", Paste("TARGETS", file)}, &targets);
        return targets;
    }

    VirtualDisplay display;
    std::filesystem::path dir;
    std::map<std::string, std::string> env;
};

TEST_F(ClipboardOnDisplay, AnotherProgramPastesTheSurfaceImage) {
    ASSERT_EQ(RunCommand({"sh", "-c", "echo earlier text | xclip -selection clipboard -i >/dev/null 2>&1"}, nullptr,
                         env),
              0);
    ASSERT_NE(PastedTargets().find("STRING"), std::string::npos) << "the earlier text is on the clipboard";

    ChildProcess graphctl({DED_GRAPHCTL, "automate"}, env);
    Request(graphctl, R"({"call": "RegisterData", "args": [[[1, 0, 1, 2, 3], [0, 5, 6, 7, 3]]]})");
    Request(graphctl, R"({"let": "ChartType", "value": 1})");
    Request(graphctl, R"({"call": "Refresh"})");
    const auto snapshot = [&](const std::string& name) {
        const std::string file = (dir / name).string();
        Request(graphctl, R"({"host": "snapshot", "control": "Picture_graph", "file": ")" + file + R"("})");
        return QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
    };
    const QImage chart = snapshot("chart.png");
    // The highlight is drawn after the chart; the copy must show it.
    Request(graphctl, R"({"let": "SelectPoint", "args": [1, 1, 2], "value": true})");
    const QImage highlighted = snapshot("highlighted.png");
    ASSERT_FALSE(highlighted.isNull());
    ASSERT_NE(highlighted, chart) << "the highlight is on the surface";
    EXPECT_TRUE(Request(graphctl, R"({"host": "menu", "item": "mnuCopy"})").value("ok").toBool());

    const std::string targets = PastedTargets();
    EXPECT_NE(targets.find("image/png"), std::string::npos) << targets;
    EXPECT_EQ(targets.find("STRING"), std::string::npos) << "the earlier text is gone: " << targets;

    const std::string pasted = Paste("image/png", (dir / "pasted.png").string());
    ASSERT_FALSE(pasted.empty()) << "xclip got no image";
    const QImage image(QString::fromStdString(pasted), "PNG");
    ASSERT_FALSE(image.isNull());
    // 4755 x 3315 twips at 15 twips per pixel.
    EXPECT_EQ(image.size(), QSize(317, 221));
    EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), highlighted);

    // The host verb sees the same bitmap.
    const std::string viaVerb = (dir / "verb.png").string();
    const QJsonObject clip = Request(graphctl, R"({"host": "clipboard", "file": ")" + viaVerb + R"("})");
    EXPECT_EQ(clip.value("width").toInt(), 317);
    EXPECT_EQ(clip.value("height").toInt(), 221);
    EXPECT_FALSE(clip.value("formats").toArray().isEmpty());
    EXPECT_EQ(QImage(QString::fromStdString(viaVerb)).convertToFormat(QImage::Format_RGB32),
              image.convertToFormat(QImage::Format_RGB32));

    graphctl.CloseInput();
    EXPECT_EQ(graphctl.Wait(20s), 0);
}

}  // namespace
