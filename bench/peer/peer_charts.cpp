// The same charts drawn three ways on a 1280 by 960 raster, side by side:
// our Refresh, QCustomPlot's replot (Debian's Qt 6 build, aliased, its
// default adaptive sampling) and a plain loop that maps each point and draws
// one-pixel Bresenham lines (or dots) into a 32-bit buffer erased first.
// Kinds: one line series on the sawtooth data (x = i, y = sin(i / 1000) *
// 1000 + i mod 97), one on a smooth signal, a scatter of the sawtooth data
// (our smallest filled marker, a one-pixel square, against QCustomPlot's
// one-pixel dot) and 8 line series; N from 1e3 to 1e7, about ten ticks per
// axis. A table of times and ratios follows the run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/ControlCore.h"
#include "PlainBresenham.h"
#include "QtApplication.h"
#include "QtControlSite.h"
#include "qcustomplot.h"

using namespace DuzezEvivaDiroduv;

namespace {

constexpr int kWidth = 1280, kHeight = 960;
constexpr float kTwipsPerPixel = 15;
constexpr int kLineSeries = 8;
// The smallest filled square: corners 8 twips either side, about one pixel.
constexpr int32_t kDotMarkerSize = 8;

enum class Kind { Line, Smooth, Scatter, EightLines };
const char* Name(Kind k) {
    switch (k) {
    case Kind::Line: return "line";
    case Kind::Smooth: return "smooth";
    case Kind::Scatter: return "scatter";
    case Kind::EightLines: return "8 lines";
    }
    return "?";
}
int SeriesOf(Kind k) { return k == Kind::EightLines ? kLineSeries : 1; }

struct Data {
    std::vector<double> x;
    std::vector<std::vector<double>> y;
    double yMin = 0, yMax = 0;
};

Data MakeData(Kind kind, int n) {
    Data d;
    d.x.resize(n);
    d.y.assign(SeriesOf(kind), std::vector<double>(n));
    for (int i = 0; i < n; ++i) {
        const int j = i + 1;
        d.x[i] = j;
        for (size_t s = 0; s < d.y.size(); ++s) {
            const double v = kind == Kind::Smooth ? std::sin(j * 12.0 / n) * 1000
                                                  : std::sin(j * 0.001) * 1000 + (j % 97) + 300.0 * s;
            d.y[s][i] = v;
        }
    }
    d.yMin = d.yMax = d.y[0][0];
    for (const auto& ys : d.y)
        for (double v : ys) {
            d.yMin = std::min(d.yMin, v);
            d.yMax = std::max(d.yMax, v);
        }
    return d;
}

// A tick step of 1, 2 or 5 times a power of ten giving about ten ticks.
float TickStep(double span) {
    const double raw = span / 10;
    const double p = std::pow(10, std::floor(std::log10(raw)));
    const double m = raw / p;
    return static_cast<float>((m < 1.5 ? 1 : m < 3.5 ? 2 : m < 7.5 ? 5 : 10) * p);
}

struct Ours {
    qt::QtControlSite site{nullptr, kWidth * kTwipsPerPixel, kHeight * kTwipsPerPixel};
    ControlCore control{site};

    Ours(Kind kind, const Data& d) {
        std::vector<DataRow> rows;
        rows.push_back({0, d.x});
        for (const auto& ys : d.y) rows.push_back({0, ys});
        control.RegisterData(rows);
        const bool scatter = kind == Kind::Scatter;
        control.ChartType(scatter ? Point : Line);
        control.MarkerSize(kDotMarkerSize);
        for (int s = 1; s <= SeriesOf(kind); ++s)
            control.SetSeriesOptions(1, s, (0xA04010 * s) & 0xFFFFFF, "", scatter ? 1 : 0);
        control.XTickInterval(TickStep(d.x.back() - d.x.front()));
        control.YTickInterval(TickStep(d.yMax - d.yMin));
    }
};

struct Peer {
    QCustomPlot plot;

    Peer(Kind kind, const Data& d) {
        // A widget never shown gets its resize event only when shown, and
        // QCustomPlot draws into buffers of its viewport's size: set the
        // viewport so that it draws the same 1280 x 960 pixels we do.
        plot.resize(kWidth, kHeight);
        plot.setViewport(QRect(0, 0, kWidth, kHeight));
        plot.setNotAntialiasedElements(QCP::aeAll);
        const QVector<double> keys(d.x.begin(), d.x.end());
        for (size_t s = 0; s < d.y.size(); ++s) {
            QCPGraph* g = plot.addGraph();
            g->setData(keys, QVector<double>(d.y[s].begin(), d.y[s].end()), true);
            g->setPen(QPen(QColor::fromRgb(static_cast<QRgb>(0x1040A0 * (s + 1)) | 0xFF000000u)));
            if (kind == Kind::Scatter) {
                g->setLineStyle(QCPGraph::lsNone);
                g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDot));
            }
        }
        plot.rescaleAxes();
    }
};

// The points mapped to pixels of the plot rectangle our chart uses.
struct Plain {
    std::vector<uint32_t> buffer = std::vector<uint32_t>(static_cast<size_t>(kWidth) * kHeight);
    const Data& data;
    bool dots;
    double left, bottom, viewX, viewY, scaleX, scaleY;

    Plain(Kind kind, const Data& d, const ControlCore& geometryOf) : data(d), dots(kind == Kind::Scatter) {
        const PlotGeometry& g = geometryOf.geo;
        left = g.PlotRect[1];
        bottom = g.PlotRect[4];
        viewX = g.TransformedView[1];
        viewY = g.TransformedView[3];
        scaleX = g.XAxisScale;
        scaleY = g.YAxisScale;
    }
    void Set(int x, int y, uint32_t c) {
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) buffer[static_cast<size_t>(y) * kWidth + x] = c;
    }
    void Line(int x1, int y1, int x2, int y2, uint32_t c) {
        bench::BresenhamLine(x1, y1, x2, y2, [&](int x, int y) { Set(x, y, c); });
    }
    void Draw() {
        std::fill(buffer.begin(), buffer.end(), 0xFFFFFFFFu);
        const size_t n = data.x.size();
        for (const auto& ys : data.y) {
            int px = 0, py = 0;
            for (size_t j = 0; j < n; ++j) {
                const int x = static_cast<int>(std::lround(((data.x[j] - viewX) * scaleX + left) / kTwipsPerPixel));
                const int y = static_cast<int>(std::lround((bottom - (ys[j] - viewY) * scaleY) / kTwipsPerPixel));
                if (dots) Set(x, y, 0xFF1040A0u);
                else if (j > 0) Line(px, py, x, y, 0xFF1040A0u);
                px = x;
                py = y;
            }
        }
    }
};

enum class Way { Ours, Peer, Plain };
const char* Name(Way w) { return w == Way::Ours ? "ours" : w == Way::Peer ? "QCustomPlot" : "Bresenham"; }

void Run(benchmark::State& state, Kind kind, int n, Way way) {
    qt::EnsureApplication();
    const Data data = MakeData(kind, n);
    if (way == Way::Peer) {
        Peer peer(kind, data);
        peer.plot.replot(QCustomPlot::rpImmediateRefresh);
        if (peer.plot.viewport().size() != QSize(kWidth, kHeight))
            state.SkipWithError("QCustomPlot does not draw at the chart's size");
        for (auto _ : state) peer.plot.replot(QCustomPlot::rpImmediateRefresh);
    } else {
        Ours ours(kind, data);
        ours.control.Refresh();
        if (!ours.control.ovl.ChartDrawn) state.SkipWithError("the chart was not drawn");
        if (way == Way::Ours) {
            for (auto _ : state) ours.control.Refresh();
        } else {
            Plain plain(kind, data, ours.control);
            for (auto _ : state) {
                plain.Draw();
                benchmark::DoNotOptimize(plain.buffer.data());
            }
        }
    }
    state.counters["points"] = static_cast<double>(n) * SeriesOf(kind);
}

// Keeps each run's time for the table after the run: with
// --benchmark_repetitions the lowest, which a shared machine disturbs least.
class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0) {
                const double ms = r.real_accumulated_time * 1e3 / static_cast<double>(r.iterations);
                auto [it, added] = ms_.emplace(r.run_name.function_name, ms);
                if (!added) it->second = std::min(it->second, ms);
            }
        ConsoleReporter::ReportRuns(runs);
    }
    double Ms(const std::string& name) const {
        auto it = ms_.find(name);
        return it == ms_.end() ? 0 : it->second;
    }

private:
    std::map<std::string, double> ms_;
};

std::string Key(Kind k, int n, Way w) { return std::string(Name(k)) + "/" + std::to_string(n) + "/" + Name(w); }

}  // namespace

int main(int argc, char** argv) {
    const Kind kinds[] = {Kind::Line, Kind::Smooth, Kind::Scatter, Kind::EightLines};
    const int sizes[] = {1000, 10000, 100000, 1000000, 10000000};
    for (Kind k : kinds)
        for (int n : sizes)
            for (Way w : {Way::Ours, Way::Peer, Way::Plain})
                benchmark::RegisterBenchmark(Key(k, n, w).c_str(), [=](benchmark::State& s) { Run(s, k, n, w); })
                    ->Unit(benchmark::kMillisecond)
                    ->MinTime(0.2);
    benchmark::Initialize(&argc, argv);
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n| kind | N | ours (ms) | QCustomPlot (ms) | Bresenham (ms) | ours / QCustomPlot | ours / Bresenham |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (Kind k : kinds)
        for (int n : sizes) {
            const double ours = reporter.Ms(Key(k, n, Way::Ours)), peer = reporter.Ms(Key(k, n, Way::Peer)),
                         plain = reporter.Ms(Key(k, n, Way::Plain));
            if (ours <= 0 && peer <= 0 && plain <= 0) continue;
            std::printf("| %s | %d | %.3g | %.3g | %.3g | %.2f | %.2f |\n", Name(k), n, ours, peer, plain,
                        peer > 0 ? ours / peer : 0.0, plain > 0 ? ours / plain : 0.0);
        }
    std::printf("Targets: ours / QCustomPlot at most 1.0 everywhere (scatter of 1e6: at most 2); "
                "ours / Bresenham at most 1.5 for a line of 1e6.\n");
    benchmark::Shutdown();
    return 0;
}
