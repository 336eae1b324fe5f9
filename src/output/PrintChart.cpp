// Printing from the pop-up menu: the plot driver draws once more with the
// drawing target pointed at the printer and the mapping fitted to the page,
// then the screen mapping is put back and the chart redrawn on the screen.
//
// Where the platform shows a print dialog, the user picks the printer (or a
// PDF file) and the orientation there instead of answering the question.
// The printer may be missing or fail; the user is told so in a message box
// instead of being told that printing finished, and the screen mapping is
// restored in every case, since all later drawing depends on it. The page
// fit is kept from running the chart off the paper (output/PageFit.h).
#include <string>

#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "output/PageFit.h"

namespace DuzezEvivaDiroduv {

using platform::MsgBoxButtons;
using platform::MsgBoxResult;
using platform::PictureId;

namespace {

constexpr int32_t kPageMargin = 200;      // twips, taken off the page width before fitting
constexpr int32_t kPageOffset = 100;      // printer pixels from the paper's top left corner
constexpr int32_t kLeastPrinterPen = 2;   // so printed lines are never hairlines
constexpr double kTwipsPerInch = 1440;

std::string PrintFailure(const std::string& reason) {
    return "The chart could not be printed: " + reason;
}

}  // namespace

void ControlCore::mnuPrint_Click() {
    // Where the platform has a print dialog, the orientation chosen there is
    // the answer to the landscape question; a cancelled dialog prints nothing.
    const platform::PrintDialogAnswer dialog = site_.PrintDialog();
    if (dialog.outcome == platform::PrintDialogOutcome::Cancelled) return;
    dev.DeviceLandscape =
        dialog.outcome == platform::PrintDialogOutcome::Accepted
            ? dialog.landscape
            : site_.MsgBox("Print in Landscape Mode?", MsgBoxButtons::YesNo) == MsgBoxResult::Yes;

    platform::Printer& printer = site_.ThePrinter();
    std::string failure;
    bool started = false;
    try {
        dev.DrawTarget = DrawTargetKind::Printer;
        std::string reason;
        started = printer.StartDoc(reason);
        if (!started) {
            failure = reason.empty() ? "the printer cannot be used" : reason;
        } else {
            // The printer object here has no settings of its own to make: its
            // page is measured in twips from the top left corner of the paper,
            // and text is drawn on a transparent background set just below.
            platform::DeviceContext* page = platform::DeviceContextRegistry::Find(printer.hDC());
            if (!page) Raise(ErrorNumber::ObjectNotSet, kErrorSource, "the printer has no page to draw on");
            page->SetBkMode(platform::kTransparent);

            platform::DeviceContext* screen = platform::DeviceContextRegistry::Find(site_.hDC());
            const int32_t printerDpi = page->GetDeviceCaps(platform::Caps::LOGPIXELSX);
            const int32_t screenDpi = screen ? screen->GetDeviceCaps(platform::Caps::LOGPIXELSX) : 0;
            dev.DefaultPenWidth = ToLong(Divide(printerDpi, screenDpi));
            if (dev.DefaultPenWidth < kLeastPrinterPen) dev.DefaultPenWidth = kLeastPrinterPen;

            dev.DeviceXOffset = kPageOffset;
            dev.DeviceYOffset = kPageOffset;

            const float W = printer.PageWidth(), H = printer.PageHeight();
            const float P = site_.Picture(PictureId::Picture_graph).Width();
            const float tx = site_.TwipsPerPixelX(), ty = site_.TwipsPerPixelY();
            const double fit = dev.DeviceLandscape
                                   ? Divide(ToSingle(H - ty - kPageMargin), ToSingle(P - tx))
                                   : Divide(ToSingle(W - tx - kPageMargin), ToSingle(P + ty));
            const auto pageTooSmall = [] {
                Raise(ErrorNumber::InvalidProcedureCall, kErrorSource, "the page is too small for the chart");
            };
            if (!(fit > 0)) pageTooSmall();
            dev.OutputScale = ToSingle(fit);
            dev.LandscapeSpan = ToSingle(Divide(W, dev.OutputScale) - kPageMargin);
            // The fit looks at the chart's width alone; the whole surface must be on the paper.
            output::PrintedPage onPaper;
            onPaper.pageWidth = W;
            onPaper.pageHeight = H;
            onPaper.chartWidth = P - tx;
            onPaper.chartHeight = site_.Picture(PictureId::Picture_graph).Height() - ty;
            onPaper.offsetX = Divide(kPageOffset * kTwipsPerInch, printerDpi);
            onPaper.offsetY = Divide(kPageOffset * kTwipsPerInch, page->GetDeviceCaps(platform::Caps::LOGPIXELSY));
            onPaper.margin = kPageMargin;
            onPaper.landscape = dev.DeviceLandscape;
            output::KeepChartOnPage(onPaper, dev.OutputScale, dev.LandscapeSpan);
            if (!(dev.OutputScale > 0)) pageTooSmall();

            DrawGraph(0);

            std::string endReason;
            if (!printer.EndDoc(endReason)) failure = endReason.empty() ? "the printer failed" : endReason;
            started = false;
        }
    } catch (const RuntimeError& e) {
        failure = e.Description().empty() ? StandardMessage(e.Number()) : e.Description();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (started) printer.AbortDoc();

    site_.DoEvents();
    site_.MsgBox(failure.empty() ? "Printing Finished" : PrintFailure(failure), MsgBoxButtons::OK);

    dev.DrawTarget = DrawTargetKind::Picture_graph;
    site_.DoEvents();
    site_.Picture(PictureId::Picture_graph).SetDrawWidth(1);
    dev.DeviceXOffset = 0;
    dev.DeviceYOffset = 0;
    dev.DefaultPenWidth = 1;
    dev.OutputScale = 1.0f;
    dev.DeviceLandscape = false;
    DrawGraph(0);
}

}  // namespace DuzezEvivaDiroduv
