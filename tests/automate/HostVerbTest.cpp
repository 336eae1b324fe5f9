// What the host verbs let a script see and do: state fields, pictures, the
// device log of a replay, the surface's controls, saved settings.
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <filesystem>

#include "AutomateRun.h"

namespace automatetest {
namespace {

// The first row holds the X values 0, 1, 2 after its leading 1, and each further row the Y values
// of one series after its leading 0: point 2 of series 1 is (1, 6).
const char* kTwoSeries = R"({"call": "RegisterData", "args": [[[1, 0, 1, 2], [0, 5, 6, 7], [0, 8, 9, 4]]]})";

// The process id keeps test programs running at the same time apart. Within one program the name
// alone tells files apart, so each test passes its own, and removes the file when it is done.
std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("ded-automate-" + std::to_string(::getpid()) + "-" + name)).string();
}

// Reads the fields of a control that has been given no data and no Refresh. The value is compared
// as response text, not as parsed JSON, so the lower bound, the order of the keys and the spacing
// must match as well as the numbers.
TEST(AutomateInspect, FieldsKeepTheirBoundsAndShape) {
    struct Case {
        const char* field;
        const char* value;
    };
    const Case cases[] = {
        {"PlotRect", R"({"lbound": [1], "items": [0, 100, 0, 100]})"},
        {"TransformedView", R"({"lbound": [1], "items": [0, 0, 0, 0]})"},
        {"SelectedPoint", "[0, 0, 0]"},
        {"SelectedPointPos", "[0, 0]"},
        {"XFullMin", "0"},
        {"StreamCapacity", "64"},
        {"OverlayCount", "0"},
        {"RefreshBusy", "false"},
        {"ChartDrawn", "true"},
        {"DrawTarget", R"("Picture_graph")"},
        {"DrawMode", "13"},
        {"groupcount", "0"},
    };
    // One session serves the whole table. Response i belongs to case i, which is why the count is
    // asserted before the loop indexes both.
    std::vector<std::string> requests;
    for (const Case& c : cases) requests.push_back(std::string(R"({"host": "inspect", "field": ")") + c.field + R"("})");
    const std::vector<std::string> r = Responses(RunAutomate(requests));
    ASSERT_EQ(r.size(), std::size(cases));
    for (size_t i = 0; i < r.size(); ++i)
        EXPECT_EQ(r[i], std::string(R"({"ok": true, "value": )") + cases[i].value + "}") << cases[i].field;
}

TEST(AutomateInspect, UnknownFieldIsAnError) {
    const std::vector<std::string> r = Responses(RunAutomate({R"({"host": "inspect", "field": "NoSuchField"})"}));
    ASSERT_EQ(r.size(), 1u);
    // The default of true makes a response without a boolean "ok" fail here instead of passing as
    // an error.
    EXPECT_EQ(Parse(r[0]).value("ok").toBool(true), false);
    EXPECT_NE(r[0].find("NoSuchField"), std::string::npos);
}

TEST(AutomateInspect, DrawingWritesThePlotGeometry) {
    const std::vector<std::string> r = Responses(RunAutomate({kTwoSeries, R"({"call": "Refresh"})",
                                                              R"({"host": "inspect", "field": "PlotRect"})",
                                                              R"({"get": "XAxisScale"})"}));
    ASSERT_EQ(r.size(), 4u);
    // PlotRect lists left, right, top, bottom. Y grows downwards on the drawing surface, so the
    // top is the smaller number of its pair.
    const QJsonObject rect = Parse(r[2]).value("value").toObject();
    const QJsonArray items = rect.value("items").toArray();
    ASSERT_EQ(items.size(), 4);
    EXPECT_LT(items[0].toDouble(), items[1].toDouble()) << r[2];
    EXPECT_LT(items[2].toDouble(), items[3].toDouble()) << r[2];
    EXPECT_GT(Parse(r[3]).value("value").toDouble(), 0);
}

// Compares two views of one drawing: the file the snapshot verb writes and the number the pixel
// verb answers. Both requests follow the same Refresh with nothing drawn between them, so they
// must agree on size and colour.
TEST(AutomateSnapshot, PictureWrittenAsPngMatchesThePixelVerb) {
    const std::string file = TempPath("snapshot.png");
    const std::vector<std::string> r = Responses(RunAutomate({
        kTwoSeries,
        R"({"call": "Refresh"})",
        R"({"host": "snapshot", "file": ")" + file + R"("})",
        R"({"host": "pixel", "x": 0, "y": 0})",
    }));
    ASSERT_EQ(r.size(), 4u);
    QImage image(QString::fromStdString(file));
    ASSERT_FALSE(image.isNull()) << r[2];
    const QJsonObject size = Parse(r[2]);
    EXPECT_EQ(size.value("width").toInt(), image.width());
    EXPECT_EQ(size.value("height").toInt(), image.height());
    const QRgb p = image.pixel(0, 0);
    // The pixel verb packs red into the lowest byte: pure red is 255, pure green 65280, pure blue
    // 16711680. QRgb has red and blue the other way round, so the number is rebuilt from the
    // channels.
    EXPECT_EQ(Parse(r[3]).value("value").toInt(), qRed(p) + 256 * qGreen(p) + 65536 * qBlue(p));
    // Matching corner pixels would not show that a chart was drawn, so this looks for a pixel with
    // a grey level under 64 of 255 and stops at the first one.
    bool anyDark = false;
    for (int y = 0; y < image.height() && !anyDark; ++y)
        for (int x = 0; x < image.width() && !anyDark; ++x) anyDark = qGray(image.pixel(x, y)) < 64;
    EXPECT_TRUE(anyDark) << "the chart is drawn";
    std::filesystem::remove(file);
}

// Handles count up from 1 in the order the contexts are made. The replay goes to handle 2 only, so
// the log of handle 1 must stay empty, and handle 99, which was never given out, must answer with
// an error. The stream's line from (15, 30) to (150, 300) is in twips; at 15 twips to the pixel
// the log shows (1, 2) and (10, 20).
TEST(AutomateDevices, ReplayOnARecorderIsLoggedInDeviceUnits) {
    const std::vector<std::string> r = Responses(RunAutomate({
        R"({"host": "dc", "kind": "record"})",
        R"({"host": "dc", "kind": "record"})",
        R"({"call": "DrawGraphicsStream", "args": [2, 12, [null, 1, -1000, 1000, -1000, 1000, 10, 15, 30, 150, 300, 255, 1], false, 100, 100, 1, 0, 0]})",
        R"({"host": "dc-log", "hdc": 2})",
        R"({"host": "dc-log", "hdc": 1})",
        R"({"host": "dc-log", "hdc": 99})",
    }));
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0], R"({"ok": true, "hdc": 1})");
    EXPECT_EQ(r[1], R"({"ok": true, "hdc": 2})");
    const QJsonArray ops = Parse(r[3]).value("value").toArray();
    bool moved = false, drawn = false;
    // Each MoveToEx or LineTo overwrites its flag, so the last one of its kind in the log decides,
    // not just one match somewhere.
    for (const QJsonValue& op : ops) {
        const QJsonObject o = op.toObject();
        if (o.value("op") == "MoveToEx") moved = o.value("x").toInt() == 1 && o.value("y").toInt() == 2;
        if (o.value("op") == "LineTo") drawn = o.value("x").toInt() == 10 && o.value("y").toInt() == 20;
    }
    EXPECT_TRUE(moved) << r[3];
    EXPECT_TRUE(drawn) << r[3];
    EXPECT_EQ(r[4], R"({"ok": true, "value": []})");
    EXPECT_EQ(Parse(r[5]).value("error").toObject().value("number").toInt(), -1);
}

// The line runs from (0, 300) to (900, 300) in twips, which is pixel (0, 20) to (60, 20) at 15
// twips to the pixel. It therefore crosses x = 30 in row 20, while row 10 keeps the white
// background.
TEST(AutomateDevices, ImageContextIsSavedAsPng) {
    const std::string file = TempPath("dc.png");
    const std::vector<std::string> r = Responses(RunAutomate({
        R"({"host": "dc", "kind": "image", "width": 64, "height": 48})",
        R"({"call": "DrawGraphicsStream", "args": [1, 12, [null, 1, -1000, 1000, -1000, 1000, 10, 0, 300, 900, 300, 255, 1], false, 100, 100, 1, 0, 0]})",
        R"({"host": "dc-save", "hdc": 1, "file": ")" + file + R"("})",
    }));
    ASSERT_EQ(r.size(), 3u);
    QImage image(QString::fromStdString(file));
    ASSERT_FALSE(image.isNull()) << r[2];
    EXPECT_EQ(image.size(), QSize(64, 48));
    // The mask drops the alpha byte. What remains is a QRgb, with red in the highest byte, unlike
    // the numbers of the pixel verb.
    EXPECT_EQ(image.pixel(30, 20) & 0xFFFFFF, 0xFF0000u) << "a red line across row 20";
    EXPECT_EQ(image.pixel(30, 10) & 0xFFFFFF, 0xFFFFFFu);
    std::filesystem::remove(file);
}

TEST(AutomateHost, ControlsShowTheConstituentControls) {
    const std::vector<std::string> r = Responses(RunAutomate({R"({"host": "controls"})"}));
    ASSERT_EQ(r.size(), 1u);
    // If the value is missing or of another type, toObject gives an empty object, so the checks
    // below fail one by one with the control's name. Controls beyond those listed do not break the
    // test.
    const QJsonObject all = Parse(r[0]).value("value").toObject();
    for (const char* name : {"Picture_graph", "Picture_x_location", "Picture_y_location", "HScroll_zoom", "HScroll_pan",
                             "VScroll_zoom", "VScroll_pan", "Command_reset", "mnuPopUp", "mnuCopy", "mnuPrint",
                             "mnuEMF", "mnuZoom"})
        EXPECT_TRUE(all.contains(name)) << name;
    EXPECT_TRUE(all.value("HScroll_zoom").toObject().contains("Value"));
    EXPECT_EQ(all.value("mnuZoom").toObject().value("Caption").toString().toStdString(), "&Zoom");
    EXPECT_EQ(all.value("Picture_graph").toObject().value("Visible").toBool(), true);
}

// Two instances are made after the save, one without the file and one with it. Reading the title
// from the first shows that a new instance does not inherit it, so what the second answers must
// come from the file. The indexes count every request, including the let and host ones.
TEST(AutomateHost, SavedSettingsLoadIntoANewInstance) {
    const std::string file = TempPath("settings.txt");
    const std::vector<std::string> r = Responses(RunAutomate({
        R"({"let": "Title", "value": "Kept"})",
        R"({"let": "MarkerSize", "value": 50})",
        R"({"host": "save", "file": ")" + file + R"("})",
        R"({"host": "new"})",
        R"({"get": "Title"})",
        R"({"host": "new", "load": ")" + file + R"("})",
        R"({"get": "Title"})",
        R"({"get": "MarkerSize"})",
    }));
    ASSERT_EQ(r.size(), 8u);
    EXPECT_EQ(r[4], R"({"ok": true, "value": ""})");
    EXPECT_EQ(r[6], R"({"ok": true, "value": "Kept"})");
    EXPECT_EQ(r[7], R"({"ok": true, "value": 50})");

    // A second process shares nothing with the first but the file. The raw lines are compared
    // rather than the filtered responses, so any extra output at start-up would fail the test.
    const Transcript loaded = RunAutomate({R"({"get": "Title"})"}, {"--load", file});
    EXPECT_EQ(loaded.lines, std::vector<std::string>{R"({"ok": true, "value": "Kept"})"})
        << "loading at start-up answers no request";
    std::filesystem::remove(file);
}

// Order matters here: the answers are queued ahead of the menu item that uses them. The first
// mnuEMF takes the only dialog answer, mnuPrint takes the Yes, and the second mnuEMF finds no file
// name left and gets null. The Yes is queued after the first export, whose own OK box therefore
// comes up with no message box answer waiting.
TEST(AutomateHost, PromptsAreAnsweredFromTheQueuesInOrder) {
    const std::string base = TempPath("export");
    const std::string pdf = TempPath("print.pdf");
    const Transcript t = RunAutomate({
        kTwoSeries,
        R"({"call": "Refresh"})",
        R"({"host": "answer", "dialog": ")" + base + R"("})",
        R"({"host": "menu", "item": "mnuEMF"})",
        R"({"host": "printer", "file": ")" + pdf + R"("})",
        R"({"host": "answer", "msgbox": "Yes"})",
        R"({"host": "menu", "item": "mnuPrint"})",
        R"({"host": "menu", "item": "mnuEMF"})",
    });
    // Everything that is not a response is kept, in output order. The exact number is left open,
    // so the last prompt is reached through back() and not by an index.
    std::vector<std::string> prompts;
    for (const std::string& l : t.lines)
        if (l.rfind(R"({"ok")", 0) != 0) prompts.push_back(l);
    ASSERT_GE(prompts.size(), 5u);
    EXPECT_EQ(prompts[0], R"({"dialog": "save", "title": "Enter name of EMF export file", "initdir": ".", "defext": "emf", )"
                          R"("filter": "EMF files (*.emf)\u0000*.emf\u0000All files (*.*)\u0000*.*", "answer": ")" + base + R"("})");
    EXPECT_EQ(Parse(prompts[1]).value("buttons").toString().toStdString(), "OK");
    EXPECT_EQ(prompts[2], R"({"msgbox": "Print in Landscape Mode?", "buttons": "YesNo", "answer": "Yes"})");
    EXPECT_NE(prompts.back().find(R"("dialog": "save")"), std::string::npos);
    EXPECT_NE(prompts.back().find(R"("answer": null})"), std::string::npos) << "an empty queue cancels";
    EXPECT_TRUE(std::filesystem::exists(base + ".emf")) << "the default extension was added";
    EXPECT_TRUE(std::filesystem::exists(pdf));
    std::filesystem::remove(base + ".emf");
    std::filesystem::remove(pdf);
}

// The failed change of directory comes last, after cwd has been read, and must still be answered
// like any other request.
TEST(AutomateHost, DirectoryVerbs) {
    const std::string dir = std::filesystem::temp_directory_path().string();
    const std::vector<std::string> r = Responses(RunAutomate({
        R"({"host": "chdir", "path": ")" + dir + R"("})",
        R"({"host": "cwd"})",
        R"({"host": "chdir", "path": "/no/such/directory"})",
    }));
    ASSERT_EQ(r.size(), 3u);
    // The temporary directory may be reached through a symbolic link or end in a slash. The
    // working directory is reported in resolved form, so the expected path is resolved too.
    EXPECT_EQ(Parse(r[1]).value("value").toString().toStdString(),
              std::filesystem::canonical(dir).string());
    EXPECT_EQ(Parse(r[2]).value("error").toObject().value("number").toInt(), 76);
}

}  // namespace
}  // namespace automatetest
