/*
 * Runs the two chart commands: one draws a chart and writes it to a file, the other shows it in a
 * window and stays until the event loop ends. Both parse the options, load the data, start Qt,
 * create a site and a control on it, apply data and settings, and then call Refresh. Rendering
 * goes on to check that the drawing completed and picks a writer by the output's extension, while
 * viewing ties the control's events to the status line and redraws on resize. Helpers report
 * trouble by throwing, and the entry functions turn what they catch into one message and exit code
 * 2.
 */
#include "RenderCommand.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QKeySequence>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>
#include <QCursor>
#include <QVBoxLayout>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <iostream>

#include "ChartSetup.h"
#include "common/OutputFile.h"
#include "QtApplication.h"
#include "OutputPrompts.h"
#include "QtControlSite.h"
#include "automate/ValueMapping.h"
#include "DuzezEvivaDiroduv/runtime/Error.h"

namespace graphctl {

using namespace DuzezEvivaDiroduv;

namespace {

// There are 1440 twips to an inch, so at 96 pixels an inch a pixel is 15; a width of 800 pixels
// reaches the site as 12000 twips.
constexpr float kTwipsPerPixel = 15;

enum class OutputKind { Png, Emf, Pdf, Json, Svg };

OutputKind KindOf(const std::string& path) {
    // Only the text after the last dot counts, in any case, so `plot.v2.PNG` is a PNG; a name with
    // no extension ends in the error below.
    std::string ext = QFileInfo(QString::fromStdString(path)).suffix().toLower().toStdString();
    if (ext == "png") return OutputKind::Png;
    if (ext == "emf") return OutputKind::Emf;
    if (ext == "pdf") return OutputKind::Pdf;
    if (ext == "json") return OutputKind::Json;
    if (ext == "svg") return OutputKind::Svg;
    throw UsageError("cannot tell the output kind of '" + path + "' (use .png, .svg, .emf, .pdf or .json)");
}

// Fails early, before anything is drawn, when OUT cannot be written.
void CheckWritable(const std::string& path) {
    std::filesystem::path p(path);
    std::filesystem::path dir = p.has_parent_path() ? p.parent_path() : std::filesystem::path(".");
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
        throw UsageError("cannot write '" + path + "': the folder '" + dir.string() + "' does not exist");
    if (std::filesystem::is_directory(p, ec)) throw UsageError("cannot write '" + path + "': it is a folder");
    // A device, a pipe or a socket is never replaced by a file.
    if (std::filesystem::exists(p, ec) && !std::filesystem::is_regular_file(p, ec))
        throw UsageError("cannot write '" + path + "': it is not a regular file");
    // Permission is asked of the folder and not of an existing OUT, because a new file is made
    // beside it and moved into place.
    if (::access(dir.c_str(), W_OK) != 0)
        throw UsageError("cannot write '" + path + "': no permission to write in '" + dir.string() + "'");
}


void WriteAtomically(const std::string& path, const QByteArray& bytes) {
    std::string error;
    if (!WriteWholeFile(path, bytes, error)) throw UsageError("cannot write '" + path + "': " + error);
}

void WritePng(qt::QtControlSite& site, const std::string& path) {
    // The picture is encoded in memory first, so a failed encoding ends before OUT is touched.
    const QByteArray png = PngBytes(site.pictureBox(platform::PictureId::Picture_graph).image());
    if (png.isEmpty()) throw UsageError("cannot write '" + path + "': the picture could not be encoded");
    WriteAtomically(path, png);
}

// Runs a menu command and checks that it ended with the message that says it
// succeeded; otherwise the message the control showed is the error. The
// export writes through a temporary file itself: on failure whatever was at
// the path is still there and is left alone.
void RunExport(ControlCore& control, qt::OutputPrompts& prompts, void (ControlCore::*command)(),
               const std::string& success, const std::string& path) {
    std::string why;
    // `why` comes back with the reason for a failure. The success texts the callers pass have to
    // match what the control shows, or a finished export counts as failed.
    if (!prompts.Ran([&] { (control.*command)(); }, success, why) || !std::filesystem::exists(path))
        throw UsageError("cannot write '" + path + "': " + (why.empty() ? "no output was produced" : why));
}

void WriteOutput(ControlCore& control, qt::QtControlSite& site, qt::OutputPrompts& prompts,
                 const RenderOptions& o) {
    switch (KindOf(o.output)) {
        case OutputKind::Png: WritePng(site, o.output); break;
        case OutputKind::Emf:
            // The menu command takes no arguments, so the path has to be waiting in the prompts
            // before it runs.
            prompts.path = o.output;
            RunExport(control, prompts, &ControlCore::mnuEMF_Click, "EMF Export complete", o.output);
            break;
        // The page is measured in twips: 210 mm is 8.268 inches, times 1440 makes 11906, and 297
        // mm makes 16838. Here the path goes to the site's printer and not to the prompts.
        case OutputKind::Pdf: {
            // A4 portrait, 600 dots per inch.
            site.setPrinterPdf(o.output, 11906, 16838, 600);
            prompts.landscape = o.landscape;
            RunExport(control, prompts, &ControlCore::mnuPrint_Click, "Printing Finished", o.output);
            break;
        }
        case OutputKind::Svg:
            // Turned into a UsageError here because the RuntimeError handler in RunRender would
            // put the path in front of a message that already names it.
            try {
                control.ExportSvg(o.output);
            } catch (const RuntimeError& e) {
                throw UsageError(e.Description());  // it names the file and the reason
            }
            break;
        case OutputKind::Json: {
            int32_t count = 0;
            // This call fills `count`, so it has to come before the text is put together; the
            // object's two keys are the ones ParseJsonData reads back.
            Variant stream = control.GraphicsStream(count);
            std::string doc = "{\"count\": " + std::to_string(count) + ", \"stream\": " +
                              automate::ToJson(stream, true) + "}\n";
            WriteAtomically(o.output, QByteArray::fromStdString(doc));
            break;
        }
    }
}

// A drawing that failed is an error, not a picture: Refresh keeps its
// errors to itself, so the drawing runs once more to hear why.
void CheckDrawn(ControlCore& control) {
    if (control.ovl.ChartDrawn) return;
    // This text stays when the second drawing raises nothing: the chart still counts as failed,
    // since the flag was unset after Refresh.
    std::string why = "the drawing did not complete";
    try {
        control.DrawGraph(0);
    } catch (const RuntimeError& e) {
        why = e.Description();
    }
    throw UsageError("the chart could not be drawn: " + why);
}

// Measures the phases of a render for --timings.
class PhaseTimer {
public:
    explicit PhaseTimer(bool on) : on_(on), last_(std::chrono::steady_clock::now()) {}
    // A phase runs from the previous Done, or from construction for the first. Whole milliseconds
    // are cut and not rounded, so 1.9 ms shows as 1.
    void Done(const char* phase) {
        auto now = std::chrono::steady_clock::now();
        if (on_)
            report_ += std::string(report_.empty() ? "" : ", ") + phase + " " +
                       std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now - last_).count()) +
                       " ms";
        last_ = now;
    }
    // Goes to standard error, which leaves standard output to the result line. RunRender calls it
    // after the writing, so a failed render reports no timings.
    void Print() const {
        if (on_) std::cerr << "graphctl render: timings: " << report_ << "\n";
    }

private:
    bool on_;
    std::chrono::steady_clock::time_point last_;
    std::string report_;
};

int Fail(const std::string& sub, const std::string& message) {
    std::cerr << "graphctl " << sub << ": " << message << "\n";
    return 2;
}

// Looks through the arguments before they are parsed, so help is shown even when other options are
// wrong or -o is absent.
bool WantsHelp(int argc, char** argv, int first) {
    for (int i = first; i < argc; ++i)
        if (std::string(argv[i]) == "-h" || std::string(argv[i]) == "--help") return true;
    return false;
}

}  // namespace

// The cheap checks come before the data is read, and the data before Qt starts, so a mistake in
// the options or the file ends the run early. Failures leave through the handlers below, which
// return 2.
int RunRender(int argc, char** argv, int first) {
    if (WantsHelp(argc, argv, first)) {
        std::cout << RenderHelp("render");
        return 0;
    }
    try {
        RenderOptions o = ParseRenderOptions(argc, argv, first, true);
        if (o.dumpData) {
            const ChartData data = LoadChartData(o);
            if (!data.regData && !data.stream) std::cout << DataAsJson(data);
            else throw UsageError("--dump-data shows tables; this file is JSON already");
            return 0;
        }
        // KindOf is evaluated first, so an unknown extension is refused here whether or not a
        // scale was given.
        if (KindOf(o.output) != OutputKind::Png && o.scale)
            throw UsageError("--scale and --dpi are for PNG pictures; SVG, EMF, PDF and JSON keep their own resolution");
        CheckWritable(o.output);
        PhaseTimer timer(o.timings);
        ChartData data = LoadChartData(o);
        timer.Done("read data");
        qt::EnsureApplication();
        // Prompts, site and control are declared in the order they depend on each other: the site
        // is given a pointer to the prompts and the control is built on the site. Destruction runs
        // the other way round.
        qt::OutputPrompts prompts;
        qt::QtControlSite site(nullptr, o.width * kTwipsPerPixel, o.height * kTwipsPerPixel);
        site.setPromptResponder(&prompts);
        // The density asked for, or the host's own pixels whatever screen is about.
        site.setDevicePixelRatio(o.scale.value_or(1.0));
        ControlCore control(site);
        timer.Done("create control");
        try {
            SetUpChart(control, data, o);
        } catch (const RuntimeError& e) {
            throw UsageError("the control refused a setting: " + e.Description() + " (error " +
                             std::to_string(e.Number()) + ")");
        }
        timer.Done("register data");
        control.Refresh();
        // Has to stand between drawing and writing, or a chart that failed would be written as a
        // picture.
        CheckDrawn(control);
        timer.Done("draw");
        try {
            WriteOutput(control, site, prompts, o);
        } catch (const RuntimeError& e) {
            throw UsageError("cannot write '" + o.output + "': " + e.Description());
        }
        timer.Done("write");
        timer.Print();
        std::cout << "graphctl render: wrote " << o.output << "\n";
        return 0;
    } catch (const UsageError& e) {
        return Fail("render", e.what());
    } catch (const DataError& e) {
        return Fail("render", e.what());
    } catch (const RuntimeError& e) {
        return Fail("render", e.Description());
    } catch (const std::exception& e) {
        return Fail("render", e.what());
    }
}

}  // namespace graphctl

namespace graphctl {

namespace {

// Shown only until the first readout takes its place in the status line.
const std::string kViewHint =
    "Wheel zooms (Ctrl: X, Shift: Y), drag: box, middle drag: pan, Backspace: back, Home: reset, "
    "S: smooth, right-click: menu";

bool HaveDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const std::string p = platform ? platform : "";
    // These Qt platforms draw without a screen. rfind at 0 tests for a prefix, so a name with
    // options after a colon matches too.
    if (p.rfind("offscreen", 0) == 0 || p.rfind("minimal", 0) == 0) return false;
    if (!p.empty() && p.rfind("xcb", 0) != 0 && p.rfind("wayland", 0) != 0) return true;  // a platform of its own
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    // An empty variable counts as unset.
    return (x && *x) || (w && *w);
}

// A value as the readout shows it: a number, and on a Time axis its ISO 8601
// text beside the seconds.
std::string ReadoutValue(const ControlCore& c, bool isX, double v) {
    // Eight significant digits: 1234.56789 reads 1234.5679.
    if (!c.IsTimeAxisOf(isX)) return QString::number(v, 'g', 8).toStdString();
    return c.TimeText(v) + " (" + QString::number(v, 'f', 3).toStdString() + ")";
}

// A selected point as a user reads it: its series' name and its values.
std::string DescribePoint(const ControlCore& c, int32_t group, int32_t series, int32_t point,
                          const std::string& verb = "Selected ") {
    const auto& store = c.store;
    const int32_t global = c.SeriesIndexOf(group, series);
    // Index 0 means that no series was found for the point, so there is nothing to name or look
    // up.
    if (global == 0) return verb + "a point";
    std::string name = store.SeriesLegend.Contains(global) ? store.SeriesLegend.at(global) : "";
    if (name.empty()) name = "series " + std::to_string(global);
    std::string text = verb + name + ", point " + std::to_string(point);
    double x = 0, y = 0;
    if (c.PointValues(group, series, point, x, y))
        text += ": x " + ReadoutValue(c, true, x) + ", y " + ReadoutValue(c, false, y);
    return text;
}

// Shows in the window's status line what the control reports.
class ViewStatus : public GraphControlEvents {
public:
    explicit ViewStatus(QStatusBar* bar) : bar_(bar) {}
    // control_ is used without a test, so SetControl has to be called before the control gets this
    // object as its event sink, as RunView does.
    void PointSelected(int32_t& g, int32_t& s, int32_t& p) override {
        bar_->showMessage(QString::fromStdString(DescribePoint(*control_, g, s, p)));
    }
    void PolygonSelected(int32_t& i, float& x, float& y) override {
        bar_->showMessage(QString("Polygon %1 at x %2, y %3").arg(i).arg(x).arg(y));
    }
    void PointHovered(int32_t& g, int32_t& s, int32_t& p, float&, float&) override {
        const QString text = QString::fromStdString(DescribePoint(*control_, g, s, p, ""));
        bar_->showMessage(text);
        QToolTip::showText(QCursor::pos(), text);
    }
    // Region 0 is the plot itself: there the position reads in data units.
    void MouseMove(int16_t&, int16_t&, float& x, float& y, int32_t& inview, float& xp, float& yp) override {
        if (inview != 0 || !control_) return;
        if (!control_->IsTimeAxisOf(true) && !control_->IsTimeAxisOf(false)) {
            bar_->showMessage(QString("x %1   y %2").arg(xp, 0, 'g', 6).arg(yp, 0, 'g', 6));
            return;
        }
        // The float arguments are too coarse for times: near 1.7e9 seconds a float moves in steps
        // of 128, about two minutes. The position is therefore computed again in double from the
        // pixel.
        double tx = 0, ty = 0;
        control_->PixelToDataExact(x, y, tx, ty);
        bar_->showMessage(QString::fromStdString("x " + ReadoutValue(*control_, true, tx) + "   y " +
                                                 ReadoutValue(*control_, false, ty)));
    }
    void SetControl(ControlCore* control) { control_ = control; }

private:
    QStatusBar* bar_;
    ControlCore* control_ = nullptr;
};

// Redraws the chart once the control has taken a new size.
class ResizeRedraw : public QObject {
public:
    explicit ResizeRedraw(ControlCore& control) : control_(control) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize && !pending_) {
            pending_ = true;
            // The filter sees the event before the widget does, so the redraw waits for a later
            // turn of the event loop; with `this` as context it is dropped when this object is
            // gone first. Further resizes until then share the one redraw.
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                control_.Refresh();
            });
        }
        // False passes the event on; true would keep the resize from the widget.
        return false;
    }

private:
    ControlCore& control_;
    bool pending_ = false;
};

}  // namespace

int RunView(int argc, char** argv, int first) {
    if (WantsHelp(argc, argv, first)) {
        std::cout << RenderHelp("view");
        return 0;
    }
    try {
        RenderOptions o = ParseRenderOptions(argc, argv, first, false);
        ChartData data = LoadChartData(o);
        // A window no one can see would wait for ever.
        if (!HaveDisplay())
            throw UsageError("no display to show the window on (set DISPLAY or WAYLAND_DISPLAY, or use "
                             "graphctl render to write a file)");
        qt::EnsureApplication();
        QMainWindow window;
        window.setWindowTitle(QString::fromStdString("graphctl view" + (o.dataPath ? " - " + *o.dataPath : std::string())));
        qt::QtControlSite site(&window, o.width * kTwipsPerPixel, o.height * kTwipsPerPixel);
        window.setCentralWidget(site.widget());
        ViewStatus status(window.statusBar());
        window.statusBar()->showMessage(QString::fromStdString(kViewHint));
        ControlCore control(site);
        status.SetControl(&control);
        control.SetEventSink(&status);
        SetUpChart(control, data, o);
        control.DoZoom(true);
        control.MouseZoom(true);
        control.HoverReadout(true);
        control.Refresh();
        // A viewer redraws the chart at the window's new size, as the user expects.
        ResizeRedraw redraw(control);
        site.widget()->installEventFilter(&redraw);
        // and at the density of the screen it is moved to.
        site.setDevicePixelRatioObserver([&control] { control.Refresh(); });
        // The status line's height is added so that the chart itself starts at the size asked for.
        window.resize(site.widget()->width(), site.widget()->height() + window.statusBar()->sizeHint().height());
        // S switches smooth drawing on and off.
        QShortcut smooth(QKeySequence(Qt::Key_S), &window);
        QObject::connect(&smooth, &QShortcut::activated, [&control] {
            control.Antialiasing(!control.Antialiasing());
            control.Refresh();
        });
        window.show();
        // The callbacks refer to locals of this function, which stay alive because exec returns
        // only when the event loop ends.
        return QApplication::exec();
    } catch (const UsageError& e) {
        return Fail("view", e.what());
    } catch (const DataError& e) {
        return Fail("view", e.what());
    } catch (const RuntimeError& e) {
        return Fail("view", "the control refused a setting: " + e.Description());
    }
}

}  // namespace graphctl
