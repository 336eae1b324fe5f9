/*
 * Wraps a GraphControl in a Qt widget: the series are kept here as Qt vectors and handed to the
 * control as one table whenever the list changes. Events travel the other way, from the control
 * through SignalSink to the widget's signals. The output methods first bring the control to the
 * widget's size with Fit; EMF export and printing then run the control's own menu commands with
 * their prompts answered from OutputPrompts. Sizes pass to the control in twips, so pixel values
 * are converted on the way in and out.
 */
#include "DuzezEvivaDiroduv/qt/ChartWidget.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPrinter>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <cmath>

#include "DuzezEvivaDiroduv/GraphControl.h"
#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/runtime/Error.h"
#include "OutputPrompts.h"
#include "QtControlSite.h"
#include "SeriesDefaults.h"
#include "platform/common/ReplacingFile.h"

namespace DuzezEvivaDiroduv::qt {

namespace {

constexpr float kTwipsPerPixel = 15;

// Register writes this tag into column 0 of the series' Y row. Chart leaves the switch and gives
// 0.
double RowTag(SeriesOptions::Style style) {
    switch (style) {
        case SeriesOptions::Style::Line: return -2;
        case SeriesOptions::Style::Points: return -1;
        case SeriesOptions::Style::LineAndPoints: return -3;
        case SeriesOptions::Style::Bars: return -4;
        case SeriesOptions::Style::Chart: break;
    }
    return 0;
}

// The control's events as signals, by value.
class SignalSink : public GraphControlEvents {
public:
    // Only the reference is stored: the sink is built while the widget's constructor is still
    // running, before d_ is set.
    explicit SignalSink(ChartWidget& w) : w_(w) {}
    void Click() override { emit w_.clicked(); }
    void DblClick() override { emit w_.doubleClicked(); }
    void KeyDown(int16_t& k, int16_t& s) override { emit w_.keyDown(k, s); }
    void KeyPress(int16_t& k) override { emit w_.keyPressed(k); }
    void KeyUp(int16_t& k, int16_t& s) override { emit w_.keyUp(k, s); }
    void MouseDown(int16_t& b, int16_t& s, float& x, float& y) override { emit w_.mousePressed(b, s, x, y); }
    void MouseMove(int16_t&, int16_t&, float& x, float& y, int32_t& region, float& xp, float& yp) override {
        emit w_.mouseMoved(x, y, region, xp, yp);
    }
    void MouseUp(int16_t& b, int16_t& s, float& x, float& y) override { emit w_.mouseReleased(b, s, x, y); }
    void PointSelected(int32_t& g, int32_t& s, int32_t& p) override { emit w_.pointSelected(g, s, p); }
    void PolygonSelected(int32_t& i, float& x, float& y) override { emit w_.polygonSelected(i, x, y); }
    void ZoomChanged() override { emit w_.zoomChanged(); }
    void PointHovered(int32_t& g, int32_t& s, int32_t& p, float& x, float& y) override {
        emit w_.pointHovered(g, s, p, x, y);
    }

private:
    ChartWidget& w_;
};

struct Series {
    QVector<double> x, y;
    SeriesOptions options;
};

}  // namespace

// The member order matters: the control is built on the site, so the site has to come first and
// outlive it. The sink comes after the control and is therefore destroyed before it.
struct ChartWidget::Parts {
    explicit Parts(ChartWidget& w) : site(&w, 400 * kTwipsPerPixel, 300 * kTwipsPerPixel), control(site), sink(w) {}
    QtControlSite site;
    GraphControl control;
    SignalSink sink;
    QVector<Series> series;
    OutputPrompts prompts;
    QString error;
};

// The sink is attached before the first properties are set, so an event raised by a setter already
// finds d_ complete.
ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent), d_(std::make_unique<Parts>(*this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d_->site.widget());
    d_->control.SetEventSink(&d_->sink);
    // A widget's chart starts as people expect one: lines, a legend for the
    // named series, axes laid out for the data.
    d_->control.ChartType(ChartTypes::Line);
    d_->control.DisplayLegend(true);
    d_->control.AutoTicks(true);
    d_->control.AutoRangePadding(true);
    // and the mouse and keys of a modern plot window.
    d_->control.MouseZoom(true);
    d_->control.HoverReadout(true);
    setFocusPolicy(Qt::StrongFocus);
    // On a screen of another density the chart is drawn again at its resolution.
    d_->site.setDevicePixelRatioObserver([this] { d_->control.Refresh(); });
}

// Detached by hand because the sink is destroyed before the control, which would otherwise be left
// with a dangling pointer while it shuts down.
ChartWidget::~ChartWidget() { d_->control.SetEventSink(nullptr); }

GraphControl& ChartWidget::control() { return d_->control; }
QtControlSite& ChartWidget::site() { return d_->site; }

// Red sits in the lowest byte and alpha is dropped: (255, 128, 0) packs to 0x0080FF. qtColour
// undoes this and gives an opaque colour.
int32_t ChartWidget::packedColour(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }
QColor ChartWidget::qtColour(int32_t packed) { return QColor(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF); }

// An index past the end grows the list, with empty series in between: index 2 on an empty chart
// makes three series. A negative index is ignored. Each call hands the whole list to the control
// again.
void ChartWidget::setSeries(int index, const QVector<double>& x, const QVector<double>& y, const SeriesOptions& options) {
    if (index < 0) return;
    if (index >= d_->series.size()) d_->series.resize(index + 1);
    d_->series[index] = {x, y, options};
    Register();
}

// Later series move down by one, so their group numbers change too, and one without a valid colour
// of its own takes the default for its new index.
void ChartWidget::removeSeries(int index) {
    if (index < 0 || index >= d_->series.size()) return;
    d_->series.remove(index);
    Register();
}

void ChartWidget::clearSeries() {
    d_->series.clear();
    Register();
}

int ChartWidget::seriesCount() const { return static_cast<int>(d_->series.size()); }

// Every series a group of its own (its X row, then its Y row), gaps on a
// DataNull that no value comes near.
void ChartWidget::Register() {
    GraphControl& c = d_->control;
    int points = 0;
    // A series counts only as many points as its shorter vector has; the longest series sets the
    // table's width.
    for (const Series& s : d_->series) points = std::max(points, static_cast<int>(std::min(s.x.size(), s.y.size())));
    const auto eachValue = [&](auto&& take) {
        for (const Series& s : d_->series)
            for (double v : s.y)
                if (std::isfinite(v)) take(v);
    };
    // The gap value is chosen anew from the finite Y values on each call, before the data is
    // registered, because new data may come near the old one.
    c.DataNull(FreeGapValue(eachValue, c.DataNull()));
    // Series without a single complete point also clear the chart, though they stay in the list
    // and in seriesCount.
    if (d_->series.isEmpty() || points == 0) {
        c.Clear();
        c.Refresh();
        return;
    }
    const int32_t rows = 2 * static_cast<int32_t>(d_->series.size());
    // The bounds are inclusive, and column 0 is kept for the tags. Two series of 3 and 5 points
    // give rows 0..3 and columns 0..5; the second series has its X in row 2 and its Y in row 3.
    VariantArray data = VariantArray::Dim2(0, rows - 1, 0, points);
    for (int i = 0; i < d_->series.size(); ++i) {
        const Series& s = d_->series[i];
        const int32_t xr = 2 * i, yr = 2 * i + 1;
        data.at(xr, 0) = Variant(i == 0 ? 0.0 : 1.0);
        data.at(yr, 0) = Variant(RowTag(s.options.style));
        const int n = static_cast<int>(std::min(s.x.size(), s.y.size()));
        for (int j = 0; j < n; ++j) {
            data.at(xr, j + 1) = Variant(s.x[j]);
            // Only Y is tested for NaN and infinity; X goes in as it is. The cells after a shorter
            // series' last point are not written.
            data.at(yr, j + 1) = Variant(std::isfinite(s.y[j]) ? s.y[j] : kMissingValue);
        }
    }
    c.RegisterData(data);
    for (int i = 0; i < d_->series.size(); ++i) {
        const SeriesOptions& o = d_->series[i].options;
        // Groups count from 1 while the list counts from 0, so series 0 is group 1, and its single
        // Y row is series 1 within it.
        const int32_t colour = o.colour.isValid() ? packedColour(o.colour) : SeriesColour(static_cast<size_t>(i));
        c.SetSeriesOptions(i + 1, 1, colour, o.name.toStdString(), o.marker, o.selectable ? 1 : 0,
                           std::max(1, o.lineWeight));
    }
    c.Refresh();
}

void ChartWidget::setTitle(const QString& title) {
    d_->control.Title(title.toStdString());
    d_->control.Refresh();
}

void ChartWidget::setAxisLabels(const QString& x, const QString& y) {
    d_->control.XAxisLabel(x.toStdString());
    d_->control.YAxisLabel(y.toStdString());
    d_->control.Refresh();
}

void ChartWidget::setBackgroundColour(const QColor& colour) { d_->control.BackColor(packedColour(colour)); }

// A hidden widget hears of its new size only when shown: the chart takes it
// before anything is written.
void ChartWidget::Fit() {
    const QSize px = d_->site.widget()->size();
    // Nothing is redrawn when the sizes already agree, so calling this before every output costs
    // little.
    if (px == size()) return;
    d_->site.resizeControl(width() * kTwipsPerPixel, height() * kTwipsPerPixel);
    d_->control.Refresh();
}

bool ChartWidget::saveImage(const QString& path) {
    Fit();
    // Encoded in memory, then written as every file of the control is: a
    // failed write leaves what was at the path.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // plot.PNG gives "png". A name without an extension, or an image that cannot be encoded,
    // returns false before the path is touched.
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    // The format follows the name's extension, as QImage::save(path) takes it.
    if (format.isEmpty() || !buffer.open(QIODevice::WriteOnly) ||
        !d_->site.pictureBox(platform::PictureId::Picture_graph).image().save(&buffer, format.constData()))
        return false;
    std::string error;
    return platform::ReplacingFile::WriteAll(path.toStdString(),
                                             std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), error);
}

namespace {
// Runs a menu command with the prompts answered (the user's own dialogs
// again afterwards); true when it ended with its success message.
bool RunWithAnswers(QtControlSite& site, OutputPrompts& prompts, const std::function<void()>& command,
                    const std::string& success, QString& error) {
    // The responder is set only around the command, since prompts raised at other times belong to
    // the user. An earlier error text is cleared on success.
    site.setPromptResponder(&prompts);
    std::string why;
    const bool ok = prompts.Ran(command, success, why);
    site.setPromptResponder(nullptr);
    error = ok ? QString() : QString::fromStdString(why);
    return ok;
}
}  // namespace

bool ChartWidget::exportEmf(const QString& path) {
    Fit();
    // The path has to be in place before the command starts, because the prompts answer from it.
    // The literal passed below is the message that counts as success, so it must match the
    // command's own wording.
    d_->prompts.path = path.toStdString();
    return RunWithAnswers(d_->site, d_->prompts, [this] { Core(d_->control).mnuEMF_Click(); }, "EMF Export complete",
                          d_->error);
}

bool ChartWidget::saveSvg(const QString& path) {
    Fit();
    // This call needs no prompts: failure arrives as a RuntimeError, whose description becomes the
    // error text. Other exceptions pass through to the caller.
    try {
        d_->control.ExportSvg(path.toStdString());
    } catch (const RuntimeError& e) {
        d_->error = QString::fromStdString(e.Description());
        return false;
    }
    d_->error.clear();
    return true;
}

bool ChartWidget::print(QPrinter* printer, bool landscape) {
    Fit();
    if (printer && printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
        // A point is 20 twips, so an A4 page of 595 by 842 points is passed as 11900 by 16840.
        const QRectF page = printer->pageLayout().fullRect(QPageLayout::Point);
        d_->site.setPrinterPdf(printer->outputFileName().toStdString(), static_cast<float>(page.width() * 20),
                               static_cast<float>(page.height() * 20), printer->resolution());
    }
    d_->prompts.landscape = landscape;
    return RunWithAnswers(d_->site, d_->prompts, [this] { Core(d_->control).mnuPrint_Click(); }, "Printing Finished",
                          d_->error);
}

QString ChartWidget::errorString() const { return d_->error; }

QPointF ChartWidget::dataToPixel(double x, double y) const {
    const ControlCore& c = Core(d_->control);
    const auto& g = c.geo;
    // The value is transformed first because TransformedView and the scale are in transformed
    // units. With the left edge at 1500 twips, a view starting at 0 and a scale of 300, a
    // transformed x of 10 lies at 4500 twips, or pixel 300 at 15 twips each.
    const double px = g.PlotRect[1] + (c.AxisTransformX(x) - g.TransformedView[1]) * g.XAxisScale;
    // Subtracted from the bottom edge, since pixel rows grow downwards while values grow upwards.
    const double py = g.PlotRect[4] - (c.AxisTransformY(y) - g.TransformedView[3]) * g.YAxisScale;
    const QWidget* picture = &d_->site.pictureBox(platform::PictureId::Picture_graph);
    const QPointF onPicture(px / d_->site.TwipsPerPixelX(), py / d_->site.TwipsPerPixelY());
    return QPointF(picture->mapTo(this, QPoint(0, 0))) + onPicture;
}

QPointF ChartWidget::pixelToData(const QPointF& pixel) const {
    const QWidget* picture = &d_->site.pictureBox(platform::PictureId::Picture_graph);
    // The steps of dataToPixel in reverse: the picture's offset within the widget comes off before
    // the conversion to twips.
    const QPointF onPicture = pixel - QPointF(picture->mapTo(this, QPoint(0, 0)));
    double x = 0, y = 0;
    Core(d_->control).PixelToDataExact(static_cast<float>(onPicture.x() * d_->site.TwipsPerPixelX()),
                                       static_cast<float>(onPicture.y() * d_->site.TwipsPerPixelY()), x, y);
    return {x, y};
}

QString ChartWidget::valueText(double value, Qt::Orientation axis) const {
    const ControlCore& c = Core(d_->control);
    if (c.IsTimeAxisOf(axis == Qt::Horizontal)) return QString::fromStdString(c.TimeText(value));
    // Eight significant digits: 1234.56789 reads 1234.5679.
    return QString::number(value, 'g', 8);
}

// Unlike Fit, this redraws even when the size is unchanged, so that changes made directly through
// control() show.
void ChartWidget::refresh() {
    const QSize px = d_->site.widget()->size();
    if (px != size()) d_->site.resizeControl(width() * kTwipsPerPixel, height() * kTwipsPerPixel);
    d_->control.Refresh();
}

QSize ChartWidget::sizeHint() const { return {400, 300}; }

// The size comes from the event, not from the inner widget, which the layout may not have resized
// yet.
void ChartWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    d_->site.resizeControl(event->size().width() * kTwipsPerPixel, event->size().height() * kTwipsPerPixel);
    d_->control.Refresh();
}

}  // namespace DuzezEvivaDiroduv::qt
