// Printing and copying from the pop-up menu, as the user sees the results:
// the printed PDF read back by poppler's tools, the clipboard's image, the
// prompts shown, and the screen drawn again with its own mapping.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <filesystem>
#include <unistd.h>

#include "support/CommandOutput.h"
#include "support/ControlFixture.h"

namespace DuzezEvivaDiroduv {
namespace {

using platform::MenuId;
using platform::MsgBoxResult;
using platform::PictureId;
using testsupport::CommandOutput;
using testsupport::ShellQuoted;

// One group: X 1..4 and one series.
VariantArray ChartData() {
    const double rows[2][5] = {{0, 1, 2, 3, 4}, {0, 10, 30, 20, 40}};
    VariantArray a = VariantArray::Dim2(0, 1, 0, 4);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c) a.at(r, c) = Variant(rows[r][c]);
    return a;
}

int NonWhitePixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
}

class PrintAndCopyTest : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        dir = std::filesystem::temp_directory_path() / ("platc-output-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        control->Title("Printed Chart");
        control->ChartType(1);
        control->RegisterData(ChartData());
        control->Refresh();
    }
    void TearDown() override {
        ControlFixture::TearDown();
        std::filesystem::remove_all(dir);
    }
    // The screen mapping and target that every later drawing relies on.
    void ExpectScreenMappingRestored() {
        EXPECT_EQ(control->dev.DrawTarget, DrawTargetKind::Picture_graph);
        EXPECT_EQ(control->dev.OutputScale, 1.0f);
        EXPECT_EQ(control->dev.DeviceXOffset, 0.0f);
        EXPECT_EQ(control->dev.DeviceYOffset, 0.0f);
        EXPECT_EQ(control->dev.DefaultPenWidth, 1);
        EXPECT_FALSE(control->dev.DeviceLandscape);
        EXPECT_GT(NonWhitePixels(site.pictureBox(PictureId::Picture_graph).image()), 0)
            << "the chart is not on the screen again";
    }
    std::filesystem::path dir;
};

TEST_F(PrintAndCopyTest, PrintsOnePageInEitherOrientation) {
    struct Case {
        MsgBoxResult landscapeAnswer;
        const char* label;
    };
    for (const Case c : {Case{MsgBoxResult::No, "portrait"}, Case{MsgBoxResult::Yes, "landscape"}}) {
        SCOPED_TRACE(c.label);
        const std::string pdf = (dir / (std::string(c.label) + ".pdf")).string();
        site.setPrinterPdf(pdf, 11906, 16838, 600);
        prompts.msgboxTexts.clear();
        prompts.msgboxAnswers = {c.landscapeAnswer};
        site.userChooseMenu(MenuId::mnuPrint);

        EXPECT_EQ(prompts.msgboxTexts,
                  (std::vector<std::string>{"Print in Landscape Mode?", "Printing Finished"}));
        const std::string info = CommandOutput("pdfinfo " + ShellQuoted(pdf));
        EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
        const std::string text = CommandOutput("pdftotext " + ShellQuoted(pdf) + " -");
        EXPECT_NE(text.find("Printed Chart"), std::string::npos) << text;
        EXPECT_NE(text.find("40"), std::string::npos) << text;  // a Y tick label
        ExpectScreenMappingRestored();
    }
}

TEST_F(PrintAndCopyTest, LandscapeTurnsTheChartAQuarter) {
    // The title runs across the page in portrait and down it in landscape.
    std::vector<std::string> boxes;
    for (MsgBoxResult answer : {MsgBoxResult::No, MsgBoxResult::Yes}) {
        const std::string pdf = (dir / "turn.pdf").string();
        site.setPrinterPdf(pdf, 11906, 16838, 600);
        prompts.msgboxAnswers = {answer};
        site.userChooseMenu(MenuId::mnuPrint);
        boxes.push_back(CommandOutput("pdftotext -bbox " + ShellQuoted(pdf) + " -"));
    }
    const auto titleAspect = [](const std::string& html) {
        const size_t at = html.find(">Printed<");
        if (at == std::string::npos) return -1.0;
        const size_t open = html.rfind("<word", at);
        double xMin, yMin, xMax, yMax;
        if (std::sscanf(html.c_str() + open, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"",
                        &xMin, &yMin, &xMax, &yMax) != 4)
            return -1.0;
        return (xMax - xMin) / (yMax - yMin);
    };
    EXPECT_GT(titleAspect(boxes[0]), 1.5) << boxes[0];
    const double turned = titleAspect(boxes[1]);
    EXPECT_GT(turned, 0.0) << boxes[1];
    EXPECT_LT(turned, 0.67) << boxes[1];
}

TEST_F(PrintAndCopyTest, WithoutAUsablePrinterNothingIsPrintedAndTheUserIsTold) {
    site.setPrinterPdf("/no/such/dir/chart.pdf", 11906, 16838, 600);
    site.userChooseMenu(MenuId::mnuPrint);
    ASSERT_EQ(prompts.msgboxTexts.size(), 2u);
    EXPECT_EQ(prompts.msgboxTexts[0], "Print in Landscape Mode?");
    EXPECT_EQ(prompts.msgboxTexts[1].rfind("The chart could not be printed: ", 0), 0u) << prompts.msgboxTexts[1];
    EXPECT_FALSE(std::filesystem::exists("/no/such/dir/chart.pdf"));
    ExpectScreenMappingRestored();
}

TEST_F(PrintAndCopyTest, CopyPutsTheSurfacePixelsOnTheClipboardAlone) {
    QGuiApplication::clipboard()->setText("earlier content");
    site.userChooseMenu(MenuId::mnuCopy);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->hasText());
    const QImage copied = qvariant_cast<QImage>(data->imageData());
    const QImage& screen = site.pictureBox(PictureId::Picture_graph).image();
    EXPECT_EQ(copied.size(), QSize(317, 221));
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), screen);
    EXPECT_GT(NonWhitePixels(copied), 0);
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
