// A host's whole chart: a ChartWidget with one series, drawn offscreen and
// saved as a PNG; exits 0 only when the picture shows the series' colour.
#include <DuzezEvivaDiroduv/GraphControl.h>
#include <DuzezEvivaDiroduv/qt/ChartWidget.h>

#include <QApplication>
#include <QImage>
#include <cmath>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    QApplication app(argc, argv);
    DuzezEvivaDiroduv::qt::ChartWidget chart;
    chart.resize(480, 320);
    QVector<double> x, y;
    for (int i = 0; i <= 100; ++i) {
        x.push_back(i * 0.1);
        y.push_back(std::sin(i * 0.1));
    }
    DuzezEvivaDiroduv::qt::SeriesOptions options;
    options.name = "sine";
    options.colour = QColor(200, 30, 40);
    options.lineWeight = 2;
    chart.setSeries(0, x, y, options);
    chart.control().Title("Built against the package");
    chart.refresh();
    if (!chart.saveImage(argv[1])) return 3;
    const QImage image(argv[1]);
    int coloured = 0;
    for (int j = 0; j < image.height(); ++j)
        for (int i = 0; i < image.width(); ++i) coloured += QColor(image.pixel(i, j)) == QColor(200, 30, 40);
    std::printf("%d pixels in the series' colour\n", coloured);
    return coloured > 100 ? 0 : 1;
}
