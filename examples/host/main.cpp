// A small host application: a window with the chart control, example data,
// series options, a few overlays and zooming turned on. A status line shows
// what the control reports; every report is also printed on standard output,
// one line each, so that scripts (and the window test) can follow along.
//
//   host [--print-geometry]
//
// With --print-geometry the host prints, once the chart is drawn, where the
// data points and the zoom bar lie on the screen (for automated clicking).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <string>

#include "DuzezEvivaDiroduv/GraphControl.h"
#include "QtControlSite.h"

using namespace DuzezEvivaDiroduv;

namespace {

// What the control raises, shown in the status line and printed.
class StatusReporter : public GraphControlEvents {
public:
    explicit StatusReporter(QStatusBar* bar) : bar_(bar) {}

    void PointSelected(int32_t& g, int32_t& s, int32_t& p) override {
        Report("PointSelected " + std::to_string(g) + " " + std::to_string(s) + " " + std::to_string(p));
    }
    void PolygonSelected(int32_t& i, float& x, float& y) override {
        Report("PolygonSelected " + std::to_string(i) + " " + Num(x) + " " + Num(y));
    }
    void ZoomChanged() override { Report("ZoomChanged"); }
    void MouseMove(int16_t&, int16_t&, float&, float&, int32_t& inview, float& xp, float& yp) override {
        // Moves are frequent: shown, not printed.
        bar_->showMessage(QString::fromStdString("x " + Num(xp) + "  y " + Num(yp) +
                                                 (inview ? "" : "  (outside the view)")));
    }

private:
    static std::string Num(float v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.4g", v);
        return buf;
    }
    void Report(const std::string& line) {
        bar_->showMessage(QString::fromStdString(line));
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
    QStatusBar* bar_;
};

VariantArray ExampleData() {
    // One group of 12 points, two series: a rising curve and a wave.
    VariantArray reg({Bound{0, 2}, Bound{0, 12}});
    reg.at(0, 0) = Variant(0.0);
    reg.at(1, 0) = Variant(0.0);
    reg.at(2, 0) = Variant(0.0);
    for (int j = 1; j <= 12; ++j) {
        reg.at(0, j) = Variant(static_cast<double>(j));
        reg.at(1, j) = Variant(std::sqrt(j) * 3);
        reg.at(2, j) = Variant(5 + 3 * std::sin(j * 0.6));
    }
    return reg;
}

void AddOverlays(GraphControl& c) {
    c.DrawLine(1, 5, 12, 5, 8421504, 1);  // a reference level
    SingleArray xs = SingleArray::Dim1(1, 3), ys = SingleArray::Dim1(1, 3);
    xs.at(1) = 9;  ys.at(1) = 3;
    xs.at(2) = 11.5; ys.at(2) = 3;
    xs.at(3) = 10.25; ys.at(3) = 5;
    c.DrawPolygon(3, xs, ys, 16711680, 16776960, 1);  // a pickable triangle
    c.DrawText(0, 1.2f, 10.5f, "host overlay");
}

// Screen position of point p of series s (global index) in group g.
QPoint PointOnScreen(GraphControl& c, QWidget* surface, int32_t g, int32_t s, int32_t p) {
    double px = c.geo.PlotRect[1] + (c.store.XData.at(g, p) - c.geo.TransformedView[1]) * c.geo.XAxisScale;
    double py = c.geo.PlotRect[4] - (c.store.YData.at(s, p) - c.geo.TransformedView[3]) * c.geo.YAxisScale;
    float tpp = c.Site().TwipsPerPixelX();
    return surface->mapToGlobal(QPoint(static_cast<int>(std::lround(px / tpp)), static_cast<int>(std::lround(py / tpp))));
}

// Reports every pop-up menu the control opens, with its items, so that a
// script sees what the user sees.
class MenuWatcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* menu = qobject_cast<QMenu*>(watched)) {
                std::string items;
                for (QAction* a : menu->actions())
                    if (!a->isSeparator()) items += (items.empty() ? "" : ", ") + a->text().toStdString();
                std::printf("menu shown: %s\n", items.c_str());
                std::fflush(stdout);
            }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    MenuWatcher menuWatcher;
    app.installEventFilter(&menuWatcher);
    bool printGeometry = argc > 1 && std::string(argv[1]) == "--print-geometry";

    QMainWindow window;
    window.setWindowTitle("DuzezEvivaDiroduv host");
    qt::QtControlSite site(&window, 9000, 6000);
    window.setCentralWidget(site.widget());
    StatusReporter reporter(window.statusBar());
    window.statusBar()->showMessage("Click a point, right-click for the menu");

    GraphControl control(site);
    control.SetEventSink(&reporter);
    control.Title("Example measurements");
    control.XAxisLabel("time (s)");
    control.YAxisLabel("signal (mV)");
    control.ChartType(ChartTypes::Line);
    control.PlotPoints(true);
    control.DisplayLegend(true);
    control.RegisterData(ExampleData());
    control.SetSeriesOptions(1, 1, 16711680, "rising", 3, -1, 2);
    control.SetSeriesOptions(1, 2, 255, "wave", 4, -1, 1);
    control.DoZoom(true);
    AddOverlays(control);
    control.Refresh();

    window.resize(site.widget()->width(), site.widget()->height() + window.statusBar()->sizeHint().height());
    window.show();

    if (printGeometry) {
        QTimer::singleShot(300, [&] {
            QWidget* graph = &site.pictureBox(platform::PictureId::Picture_graph);
            QPoint pt = PointOnScreen(control, graph, 1, 2, 5);
            std::printf("geometry point 1 2 5 %d %d\n", pt.x(), pt.y());
            auto& zoom = dynamic_cast<QWidget&>(site.Scroll(platform::ScrollId::HScroll_zoom));
            QPoint right = zoom.mapToGlobal(QPoint(zoom.width() - 4, zoom.height() / 2));
            std::printf("geometry zoom-in %d %d\n", right.x(), right.y());
            QPoint centre = graph->mapToGlobal(QPoint(graph->width() / 3, graph->height() / 3));
            std::printf("geometry chart %d %d\n", centre.x(), centre.y());
            std::fflush(stdout);
        });
    }
    return app.exec();
}
