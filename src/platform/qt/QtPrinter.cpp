#include "QtPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinterInfo>

#include "platform/common/ReplacingFile.h"

namespace DuzezEvivaDiroduv::qt {

namespace {

constexpr double kTwipsPerPoint = 20.0;

// A PDF file is complete when it ends with its trailer: "startxref", the
// offset of the cross-reference table and "%%EOF", and that offset leads to
// the table. A write the PDF writer lost on a full disk fails one of these.
bool IsCompletePdf(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const qint64 size = f.size();
    constexpr qint64 kTail = 64;
    if (size < kTail || !f.seek(size - kTail)) return false;
    const QByteArray tail = f.read(kTail).trimmed();
    if (!tail.endsWith("%%EOF")) return false;
    const qsizetype at = tail.lastIndexOf("startxref");
    if (at < 0) return false;
    bool ok = false;
    const qint64 table = tail.mid(at + 9, tail.size() - 5 - at - 9).trimmed().toLongLong(&ok);
    if (!ok || table < 0 || table >= size || !f.seek(table)) return false;
    return f.read(4) == "xref";
}

}  // namespace

QtPrinter::QtPrinter() = default;
QtPrinter::~QtPrinter() { AbortDoc(); }

void QtPrinter::UsePdf(const std::string& path, float w, float h, int32_t dpi) {
    pdf_ = PdfTarget{path, w, h, dpi};
}

std::unique_ptr<QPrinter> QtPrinter::Configure(std::string& error) const {
    std::unique_ptr<QPrinter> p;
    if (pdf_) {
        if (!(pdf_->widthTwips > 0) || !(pdf_->heightTwips > 0) || pdf_->dpi <= 0) {
            error = "The PDF printer needs a page size and a resolution above 0";
            return nullptr;
        }
        const QFileInfo dir(QFileInfo(QString::fromStdString(pdf_->path)).absolutePath());
        const QFileInfo file(QString::fromStdString(pdf_->path));
        if (pdf_->path.empty() || !dir.isDir() || !dir.isWritable() ||
            (file.exists() && (file.isDir() || !file.isWritable()))) {
            error = "The PDF file " + pdf_->path + " cannot be written";
            return nullptr;
        }
        p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(QString::fromStdString(pdf_->path));
        p->setResolution(pdf_->dpi);
        // Qt keeps page sizes upright; a wide page is an upright one turned.
        const bool wide = pdf_->widthTwips > pdf_->heightTwips;
        const double shortSide = std::min(pdf_->widthTwips, pdf_->heightTwips) / kTwipsPerPoint;
        const double longSide = std::max(pdf_->widthTwips, pdf_->heightTwips) / kTwipsPerPoint;
        const QPageSize size(QSizeF(shortSide, longSide), QPageSize::Point, QString(),
                             QPageSize::ExactMatch);
        p->setPageLayout(QPageLayout(size, wide ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            error = "No printer is installed";
            return nullptr;
        }
        p = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        if (!p->isValid()) {
            error = "The printer " + info.printerName().toStdString() + " cannot be used";
            return nullptr;
        }
    }
    // The page's origin is the paper's top left corner, whatever the margins.
    p->setFullPage(true);
    return p;
}

platform::PrintDialogAnswer QtPrinter::RunDialog(QWidget* parent) {
    chosen_.reset();
    std::string unusable;
    std::unique_ptr<QPrinter> p = Configure(unusable);
    if (!p) {
        p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(QDir::current().absoluteFilePath(QStringLiteral("chart.pdf")));
    }
    p->setDocName(QStringLiteral("chart"));
    QPrintDialog dialog(p.get(), parent);
    // One page, the whole chart: the choices are where, how many, the paper
    // and which way up (the page settings behind Properties).
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    if (dialog.exec() != QDialog::Accepted) return {platform::PrintDialogOutcome::Cancelled, false};
    const bool landscape = p->pageLayout().orientation() == QPageLayout::Landscape;
    // The control turns a landscape chart itself, on the upright page.
    p->setPageOrientation(QPageLayout::Portrait);
    p->setFullPage(true);
    chosen_ = std::move(p);
    return {platform::PrintDialogOutcome::Accepted, landscape};
}

bool QtPrinter::StartDoc(std::string& error) {
    std::unique_ptr<QPrinter> chosen = std::move(chosen_);
    AbortDoc();
    printer_ = chosen ? std::move(chosen) : Configure(error);
    if (printer_ && printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty()) {
        pdfPath_ = printer_->outputFileName().toStdString();
        pdfFile_ = platform::ReplacingFile::Open(pdfPath_, error);
        if (!pdfFile_) {
            printer_.reset();
            return false;
        }
        printer_->setOutputFileName(QString::fromStdString(pdfFile_->TempPath()));
    }
    return printer_ != nullptr;
}

platform::DcHandle QtPrinter::hDC() {
    if (!printer_) return 0;
    const int32_t dpi = printer_->resolution();
    return dc_.Handle(printer_.get(), dpi, dpi);
}

QSizeF QtPrinter::PagePoints() const {
    if (printer_) return printer_->pageLayout().fullRect(QPageLayout::Point).size();
    if (chosen_) return chosen_->pageLayout().fullRect(QPageLayout::Point).size();
    // Before a document: the page the next one would get.
    std::string ignored;
    const auto p = Configure(ignored);
    return p ? p->pageLayout().fullRect(QPageLayout::Point).size() : QSizeF();
}

float QtPrinter::PageWidth() const { return static_cast<float>(PagePoints().width() * kTwipsPerPoint); }
float QtPrinter::PageHeight() const { return static_cast<float>(PagePoints().height() * kTwipsPerPoint); }

bool QtPrinter::EndDoc(std::string& error) {
    if (!printer_) {
        error = "No document was started";
        return false;
    }
    dc_.Release();  // ending the painting ends the document
    const bool failed = printer_->printerState() == QPrinter::Error;
    printer_.reset();
    std::unique_ptr<platform::ReplacingFile> file = std::move(pdfFile_);
    if (failed) {
        error = "The printer reported an error";
        return false;
    }
    if (!file) return true;
    if (!IsCompletePdf(file->TempPath())) {
        // The PDF writer does not report failed writes; the file shows them.
        error = "The PDF file " + pdfPath_ + " could not be written completely (is the disk full?)";
        return false;
    }
    return file->Commit(error);
}

void QtPrinter::AbortDoc() {
    if (printer_) printer_->abort();
    dc_.Release();
    printer_.reset();
    chosen_.reset();
    pdfFile_.reset();  // removes the temporary file; the target stays as it was
}

}  // namespace DuzezEvivaDiroduv::qt
