// ChartWidget: the chart control as a QWidget. It owns the container (the
// control's surface with its scroll bars, button and menu) and the control,
// sizes in pixels like any widget, fits a layout or Qt Designer, redraws at
// every new size, and reports the control's events as Qt signals.
//
//     auto* chart = new DuzezEvivaDiroduv::qt::ChartWidget;
//     SeriesOptions signal;
//     signal.name = "signal";
//     chart->setSeries(0, xs, ys, signal);
//     connect(chart, &ChartWidget::pointSelected, [](int g, int s, int p) { ... });
//     chart->control().DoZoom(true);   // the control's whole interface
//
// Calls in Qt terms sit beside the control's own interface, not in its
// place: control() reaches every member. A new widget draws a Line chart
// with a legend for the named series, ticks chosen by the control
// (AutoTicks), ranges padded off the frame (AutoRangePadding), the wheel,
// drags and keys zooming and panning (MouseZoom) and the point under the
// mouse reported (HoverReadout).
#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <QVector>
#include <QWidget>
#include <memory>

class QPrinter;

namespace DuzezEvivaDiroduv {
class GraphControl;
}

namespace DuzezEvivaDiroduv::qt {

class QtControlSite;

// How one series is drawn.
struct SeriesOptions {
    QString name;               // legend text; empty: no legend entry
    QColor colour;              // invalid: the next colour of a colour-blind-safe palette
    int marker = 0;             // marker symbol 1 to 7; 0 none
    int lineWeight = 1;         // line width, device pixels
    bool selectable = true;     // the mouse can select its points
    enum class Style { Chart, Line, Points, LineAndPoints, Bars };
    Style style = Style::Chart;  // Chart: as the control's ChartType says
};

class ChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit ChartWidget(QWidget* parent = nullptr);
    ~ChartWidget() override;

    // The control and its container, for the whole interface.
    GraphControl& control();
    QtControlSite& site();

    // Series by index from 0, each with X values of its own (missing Y values
    // as NaN draw as gaps); the chart is registered and drawn again.
    void setSeries(int index, const QVector<double>& x, const QVector<double>& y,
                   const SeriesOptions& options = {});
    void removeSeries(int index);
    void clearSeries();
    int seriesCount() const;

    void setTitle(const QString& title);
    void setAxisLabels(const QString& x, const QString& y);
    void setBackgroundColour(const QColor& colour);  // the control's BackColor

    // The control's colours (red + 256 green + 65536 blue) and Qt's.
    static int32_t packedColour(const QColor& colour);
    static QColor qtColour(int32_t packed);

    // The chart as it is on the screen, to a picture file (PNG, JPEG, ... by
    // the extension); false when it cannot be written.
    bool saveImage(const QString& path);
    // The chart as an enhanced metafile; false (with errorString()) on failure.
    bool exportEmf(const QString& path);
    // The chart as an SVG 1.1 picture of the widget's size; false (with
    // errorString()) on failure.
    bool saveSvg(const QString& path);
    // Prints the chart: to the PDF file of a PDF printer, else to the
    // system's default printer. False (with errorString()) on failure.
    bool print(QPrinter* printer, bool landscape = false);
    QString errorString() const;

    void refresh();  // draws the chart again (Refresh)
    // Where a data point lies on the widget, pixels, as the last drawing
    // placed it (for annotations, tooltips and scripts).
    QPointF dataToPixel(double x, double y) const;
    // And back: the data values at a widget pixel, as Doubles (on a Time
    // axis seconds since 1970, exact where the signals' Singles are not).
    QPointF pixelToData(const QPointF& pixel) const;
    // A value of an axis as a reader would see it: ISO 8601 text in the
    // control's TimeZone on a Time axis, the number otherwise.
    QString valueText(double value, Qt::Orientation axis) const;
    QSize sizeHint() const override;

signals:
    void pointSelected(int group, int series, int point);
    void polygonSelected(int polygon, float x, float y);
    void zoomChanged();
    // The mouse came near a point (HoverReadout): its indices and data values.
    void pointHovered(int group, int series, int point, float x, float y);
    // Twips on the surface, the region code (0 inside the plot) and data coordinates.
    void mouseMoved(float x, float y, int region, float dataX, float dataY);
    void mousePressed(int button, int shift, float x, float y);
    void mouseReleased(int button, int shift, float x, float y);
    void clicked();
    void doubleClicked();
    void keyDown(int keyCode, int shift);
    void keyPressed(int keyAscii);
    void keyUp(int keyCode, int shift);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Parts;
    void Register();
    void Fit();
    std::unique_ptr<Parts> d_;
};

}  // namespace DuzezEvivaDiroduv::qt
