// The printer (a PDF file here) and the clipboard, read back by independent readers.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrinterInfo>
#include <filesystem>

#include "QtClipboard.h"
#include "support/ChildProcess.h"
#include "SiteFixture.h"

namespace DuzezEvivaDiroduv {
namespace {

using testsupport::CommandOutput;

// Gives each test a scratch folder for its PDF on top of the site and recorder from SiteFixture.
class PrinterTest : public SiteFixture {
protected:
    void SetUp() override {
        // The base set-up connects the recorder to the site, so an override has to call it.
        SiteFixture::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("platc-printer-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        SiteFixture::TearDown();
        std::filesystem::remove_all(dir);
    }
    // Prints one line and one text on a page of that size; the PDF's path.
    std::string PrintLine(float w, float h, int dpi) {
        const std::string pdf = (dir / "page.pdf").string();
        // The page size is in twips and the resolution in dots per inch; both must be set before
        // StartDoc.
        site.setPrinterPdf(pdf, w, h, dpi);
        platform::Printer& printer = site.ThePrinter();
        std::string error;
        EXPECT_TRUE(printer.StartDoc(error)) << error;
        // PDF pages come in whole points (20 twips).
        EXPECT_NEAR(printer.PageWidth(), w, 10);
        EXPECT_NEAR(printer.PageHeight(), h, 10);
        platform::DeviceContext* dc = platform::DeviceContextRegistry::Find(printer.hDC());
        EXPECT_NE(dc, nullptr);
        // A fatal gtest assertion needs a function returning void, so a missing context is noted
        // by the expectation above and leaves here before it is used.
        if (!dc) return pdf;
        EXPECT_EQ(dc->GetDeviceCaps(platform::Caps::LOGPIXELSX), dpi);
        dc->MoveToEx(100, 100);
        // Coordinates are device dots, so the line ends three inches across at either resolution.
        dc->LineTo(dpi * 3, 100);
        platform::LogFont f;
        // A negative height asks for the character height without internal leading. A sixth of an
        // inch is 12 points: 100 dots at 600 dpi, 50 at 300.
        f.height = -dpi / 6;
        f.SetFace("Arial");
        dc->SelectObject(dc->CreateFontIndirectA(f));
        dc->TextOutA(200, dpi, "Printed title");
        // The document has to be ended before the PDF is read by another program.
        EXPECT_TRUE(printer.EndDoc(error)) << error;
        return pdf;
    }
    std::filesystem::path dir;
};

TEST_F(PrinterTest, ALinePrintedToPdfIsOnePageOfThePageSize) {
    struct Case {
        float w, h;
        int dpi;
        const char* size;  // as pdfinfo reports it, in points
    };
    // A point is 20 twips: 11906 / 20 = 595.3 and 16838 / 20 = 841.9, reported as 595 and 842.
    const Case cases[] = {
        {11906, 16838, 600, "595 x 842 pts"},
        {16838, 11906, 300, "842 x 595 pts"},  // landscape
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const std::string pdf = PrintLine(c.w, c.h, c.dpi);
        const std::string info = CommandOutput({"pdfinfo", pdf});
        EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
        EXPECT_NE(info.find(c.size), std::string::npos) << info;
        EXPECT_NE(CommandOutput({"pdftotext", pdf, "-"}).find("Printed title"), std::string::npos);
    }
}

TEST_F(PrinterTest, AnUnusablePrinterRefusesTheDocumentWithAReason) {
    site.setPrinterPdf("/no/such/dir/page.pdf", 11906, 16838, 600);
    std::string error;
    EXPECT_FALSE(site.ThePrinter().StartDoc(error));
    EXPECT_NE(error.find("/no/such/dir/page.pdf"), std::string::npos) << error;
    // A document that did not start leaves no device context behind.
    EXPECT_EQ(site.ThePrinter().hDC(), 0);

    // The folder exists this time, so the zero width is what makes StartDoc refuse.
    site.setPrinterPdf((dir / "p.pdf").string(), 0, 16838, 600);
    error.clear();
    EXPECT_FALSE(site.ThePrinter().StartDoc(error));
    EXPECT_FALSE(error.empty());
    // Ending a document that never started reports failure too.
    EXPECT_FALSE(site.ThePrinter().EndDoc(error));
}

TEST(SystemPrinterTest, WithoutAnInstalledPrinterStartDocSaysSo) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
    // This site gets no PDF set, so StartDoc looks for an installed printer. The test is skipped
    // above where there is one, since the expected message would not come.
    qt::QtControlSite site;
    std::string error;
    EXPECT_FALSE(site.ThePrinter().StartDoc(error));
    EXPECT_EQ(error, "No printer is installed");
}

TEST_F(PrinterTest, ClipboardHoldsTheSurfaceImageAlone) {
    auto& graph = site.Picture(platform::PictureId::Picture_graph);
    graph.SetFillColor(255);
    graph.LineBox(0, 0, 150, 150, 255);
    // Text is put there first, so that finding none later shows Clear emptied the clipboard before
    // the picture was set.
    QGuiApplication::clipboard()->setText("earlier content");
    site.TheClipboard().Clear();
    site.TheClipboard().SetPicture(*graph.Image());
    // The clipboard owns this object, so it is read before the next Clear and not afterwards.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasImage());
    EXPECT_FALSE(data->hasText());
    const QImage img = qvariant_cast<QImage>(data->imageData());
    // The whole box is copied, 4560 by 3120 twips at 15 to the pixel.
    EXPECT_EQ(img.size(), QSize(304, 208));
    EXPECT_EQ(img.pixel(5, 5), qRgb(255, 0, 0));
    site.TheClipboard().Clear();
    EXPECT_TRUE(static_cast<qt::QtClipboard&>(site.TheClipboard()).image().isNull());
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
