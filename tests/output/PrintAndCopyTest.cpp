// Printing and copying from the pop-up menu, as the user sees the results:
// the printed PDF read back by poppler's tools, the clipboard's image, the
// prompts shown, and the screen drawn again with its own mapping.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrinterInfo>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include "support/ChildProcess.h"
#include "support/ControlFixture.h"
#include "support/DataTable.h"

namespace DuzezEvivaDiroduv {
namespace {

using platform::MenuId;
using platform::MsgBoxResult;
using platform::PictureId;
using testsupport::CommandOutput;

// One group: X 1..4 and one series.
VariantArray ChartData() { return testdata::Table({{0, 1, 2, 3, 4}, {0, 10, 30, 20, 40}}); }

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
        const std::string info = CommandOutput({"pdfinfo", pdf});
        EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
        const std::string text = CommandOutput({"pdftotext", pdf, "-"});
        EXPECT_NE(text.find("Printed Chart"), std::string::npos) << text;
        EXPECT_NE(text.find("40"), std::string::npos) << text;  // a Y tick label
        ExpectScreenMappingRestored();
    }
}

// The page as poppler draws it: in portrait the chart spans the page's width
// and keeps its shape, so it fills only the top; in landscape it is fitted
// to the page's height instead, a little less where the whole surface would
// not be on the paper otherwise.
TEST_F(PrintAndCopyTest, ThePrintedChartIsFittedToThePage) {
    struct Case {
        MsgBoxResult landscapeAnswer;
        const char* label;
        double minWidth, maxWidth, minHeight, maxHeight;  // of the ink, as parts of the page
    };
    const Case cases[] = {{MsgBoxResult::No, "portrait", 0.8, 1.0, 0.3, 0.5},
                          {MsgBoxResult::Yes, "landscape", 0.6, 1.0, 0.85, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string pdf = (dir / "page.pdf").string();
        site.setPrinterPdf(pdf, 11906, 16838, 600);
        prompts.msgboxAnswers = {c.landscapeAnswer};
        site.userChooseMenu(MenuId::mnuPrint);
        const std::string png = (dir / "page").string();
        ASSERT_EQ(testsupport::RunCommand({"pdftoppm", "-r", "30", "-png", "-singlefile", pdf, png}), 0);
        const QImage page(QString::fromStdString(png + ".png"));
        ASSERT_FALSE(page.isNull());
        int left = page.width(), right = -1, top = page.height(), bottom = -1;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if ((page.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, 0) << "nothing printed";
        const double w = double(right - left + 1) / page.width(), h = double(bottom - top + 1) / page.height();
        EXPECT_GE(w, c.minWidth);
        EXPECT_LE(w, c.maxWidth);
        EXPECT_GE(h, c.minHeight);
        EXPECT_LE(h, c.maxHeight);
        EXPECT_LT(left, page.width() / 20) << "the chart starts at the page's left margin";
        EXPECT_LT(top, page.height() / 20) << "and at its top margin";
    }
}

// What a window message handled by the pending-event pump after the page
// was sent sees: the printer's mapping, still set (the screen's comes back
// only after "Printing Finished"). The factor fits the chart's width to the
// page; where that would run the drawing surface off the paper, the largest
// factor that keeps it on is used, and the surface then reaches an edge.
TEST_F(PrintAndCopyTest, ThePrintMappingFollowsThePrinterAndThePage) {
    struct Case {
        int32_t dpi;
        bool landscape;
        int32_t penWidth;  // printer dpi / 96, rounded half to even, at least 2
        float width, height;  // of the control, twips
        bool fits;            // the page fit keeps the whole surface on the paper
    };
    const Case cases[] = {
        {600, false, 6, 4755, 3315, true},    {96, false, 2, 4755, 3315, false},  {240, true, 2, 4755, 3315, false},
        {336, false, 4, 4755, 3315, false},   {1200, true, 12, 4755, 3315, false}, {600, true, 6, 12000, 9000, false},
        {600, false, 6, 12000, 9000, true},   {600, false, 6, 6000, 30000, false}, {600, true, 6, 30000, 6000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dpi) + (c.landscape ? " landscape " : " portrait ") +
                     std::to_string(int(c.width)) + "x" + std::to_string(int(c.height)));
        Recreate(c.width, c.height);
        control->ChartType(1);
        control->RegisterData(ChartData());
        control->Refresh();
        site.setPrinterPdf((dir / "mapping.pdf").string(), 11906, 16838, c.dpi);
        const float W = site.ThePrinter().PageWidth(), H = site.ThePrinter().PageHeight();
        const float P = site.pictureBox(PictureId::Picture_graph).Width();
        const float Ph = site.pictureBox(PictureId::Picture_graph).Height();
        DeviceMapping seen;
        DrawTargetKind target = DrawTargetKind::Picture_graph;
        QTimer::singleShot(0, [&] {
            seen = control->dev;
            target = control->dev.DrawTarget;
        });
        prompts.msgboxAnswers = {c.landscape ? MsgBoxResult::Yes : MsgBoxResult::No};
        site.userChooseMenu(MenuId::mnuPrint);

        EXPECT_EQ(target, DrawTargetKind::Printer);
        EXPECT_EQ(seen.DefaultPenWidth, c.penWidth);
        EXPECT_EQ(seen.DeviceXOffset, 100.0f);
        EXPECT_EQ(seen.DeviceYOffset, 100.0f);
        EXPECT_EQ(seen.DeviceLandscape, c.landscape);

        // How far the surface's corners (to its last pixel) reach beyond the
        // paper, in printer pixels, under a factor and span.
        const double pixels = c.dpi / 1440.0;
        const auto overshoot = [&](double factor, double span) {
            double most = -1e9;
            for (double x : {0.0, P - 15.0})
                for (double y : {0.0, Ph - 15.0}) {
                    const double X = (c.landscape ? span - y : x) * factor * pixels + 100;
                    const double Y = (c.landscape ? x : y) * factor * pixels + 100;
                    most = std::max({most, -X, -Y, X - W * pixels, Y - H * pixels});
                }
            return most;
        };
        const double fit = c.landscape ? (H - 15 - 200) / (P - 15) : (W - 15 - 200) / (P + 15);
        const double fitSpan = W / fit - 200;
        EXPECT_LE(overshoot(seen.OutputScale, seen.LandscapeSpan), 0.5) << "the surface runs off the paper";
        EXPECT_EQ(overshoot(fit, fitSpan) <= 0.5, c.fits);
        if (c.fits) {
            EXPECT_NEAR(seen.OutputScale, fit, 1e-5) << "a chart that fits keeps the page fit";
            EXPECT_NEAR(seen.LandscapeSpan, W / seen.OutputScale - 200, 1e-2);
        } else {
            EXPECT_LE(seen.OutputScale, fit * (1 + 1e-6));
            EXPECT_GE(overshoot(seen.OutputScale, seen.LandscapeSpan), -1.5) << "a smaller chart than needed";
        }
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
        boxes.push_back(CommandOutput({"pdftotext", "-bbox", pdf, "-"}));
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
    struct Case {
        const char* what;
        std::string pdf;  // empty: the system's default printer
        float pageWidth, pageHeight;
        const char* reason;
    };
    const std::string folderAsFile = (dir / "folder.pdf").string();
    std::filesystem::create_directory(folderAsFile);
    // The container keeps a PDF printer once told, so the default printer comes first.
    const Case cases[] = {
        {"no printer installed", "", 0, 0, "No printer is installed"},
        {"a PDF in a missing folder", "/no/such/dir/chart.pdf", 11906, 16838, "cannot be written"},
        {"a PDF that is a folder", folderAsFile, 11906, 16838, "cannot be written"},
        {"a page too small for the chart", (dir / "tiny.pdf").string(), 100, 100, "too small"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.pdf.empty() && !QPrinterInfo::defaultPrinter().isNull()) continue;  // this machine can print
        Recreate();
        control->Title("Printed Chart");
        control->RegisterData(ChartData());
        control->Refresh();
        if (!c.pdf.empty()) site.setPrinterPdf(c.pdf, c.pageWidth, c.pageHeight, 600);
        prompts.msgboxTexts.clear();
        site.userChooseMenu(MenuId::mnuPrint);
        ASSERT_EQ(prompts.msgboxTexts.size(), 2u);
        EXPECT_EQ(prompts.msgboxTexts[0], "Print in Landscape Mode?");
        EXPECT_EQ(prompts.msgboxTexts[1].rfind("The chart could not be printed: ", 0), 0u) << prompts.msgboxTexts[1];
        EXPECT_NE(prompts.msgboxTexts[1].find(c.reason), std::string::npos) << prompts.msgboxTexts[1];
        if (!c.pdf.empty()) {
            EXPECT_FALSE(std::filesystem::is_regular_file(c.pdf));
        }
        ExpectScreenMappingRestored();
    }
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
