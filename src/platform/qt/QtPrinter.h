// The printer: the system's default printer, or a PDF file once a host or
// a test has asked for one, or what the user chose in Qt's print dialog for
// the next document. Each document is one QPrinter; its page is painted
// through a raster device context at the printer's resolution. A PDF file
// is written beside its path and put in place once complete.
#pragma once

#include <QPrinter>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "DuzezEvivaDiroduv/platform/ControlSite.h"
#include "QtOwnedDeviceContext.h"

namespace DuzezEvivaDiroduv::platform {
class ReplacingFile;
}

namespace DuzezEvivaDiroduv::qt {

class QtPrinter : public platform::Printer {
public:
    QtPrinter();
    ~QtPrinter() override;

    // From now on documents go to this PDF file (page size in twips, resolution in dots per inch).
    void UsePdf(const std::string& path, float pageWidthTwips, float pageHeightTwips, int32_t dpi);

    // Qt's print dialog for the next document, over `parent`. Where no
    // printer is installed it offers the PDF file alone.
    platform::PrintDialogAnswer RunDialog(QWidget* parent);

    bool StartDoc(std::string& error) override;
    platform::DcHandle hDC() override;
    float PageWidth() const override;
    float PageHeight() const override;
    bool EndDoc(std::string& error) override;
    void AbortDoc() override;

private:
    struct PdfTarget {
        std::string path;
        float widthTwips, heightTwips;
        int32_t dpi;
    };
    // A printer set up for the next document, or nullptr with the reason.
    std::unique_ptr<QPrinter> Configure(std::string& error) const;
    QSizeF PagePoints() const;  // the page of the document, or of the next one

    std::optional<PdfTarget> pdf_;
    std::unique_ptr<QPrinter> chosen_;   // set up in the dialog for the next document
    std::unique_ptr<QPrinter> printer_;  // the document in progress
    std::string pdfPath_;                // where the document's PDF file goes
    // A PDF document is written to a temporary file that replaces the
    // target only once it is complete.
    std::unique_ptr<platform::ReplacingFile> pdfFile_;
    OwnedDeviceContext dc_;
};

}  // namespace DuzezEvivaDiroduv::qt
