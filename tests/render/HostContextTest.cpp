// What a host sees when it replays records on a recording context of its
// own through `graphctl automate`: the device operations, in device units,
// as `dc-log` reports them.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>

#include "support/ChildProcess.h"

namespace {

using namespace std::chrono_literals;

// Sends the request lines and returns the response lines (those with "ok").
std::vector<std::string> Automate(const std::vector<std::string>& requests) {
    // The offscreen platform plugin lets Qt start without a display. Each call starts a process of
    // its own, so no chart, font or device context handle carries over from one test or case to
    // the next.
    testsupport::ChildProcess child({DED_GRAPHCTL, "automate"}, {{"QT_QPA_PLATFORM", "offscreen"}});
    std::string input;
    for (const std::string& r : requests) input += r + "\n";
    child.Write(input);
    // All requests are written before the first answer is read, so the closed input is what tells
    // the child that no more will come. The loop below then reads until a line fails to arrive,
    // within 60 seconds for each.
    child.CloseInput();
    std::vector<std::string> responses;
    while (auto line = child.ReadLine(60s))
        if (line->rfind("{\"ok\": ", 0) == 0) responses.push_back(*line);
    // An ASSERT cannot stand here because it returns without a value. Callers therefore check the
    // number of responses themselves before they index them.
    EXPECT_EQ(child.Wait(60s), 0);
    return responses;
}

// The drawing operations of a dc-log answer, one short line each.
std::vector<std::string> Drawn(const std::string& response) {
    // Text that is not JSON, or has no "value" array, gives an empty list here, just as a log
    // without drawing operations does.
    const QJsonArray ops = QJsonDocument::fromJson(QByteArray::fromStdString(response)).object()["value"].toArray();
    std::vector<std::string> out;
    auto points = [](const QJsonValue& v) {
        std::string s;
        for (const QJsonValue& p : v.toArray())
            s += " " + std::to_string(p[0].toInt()) + "," + std::to_string(p[1].toInt());
        return s;
    };
    for (const QJsonValue& v : ops) {
        const QJsonObject o = v.toObject();
        const std::string op = o["op"].toString().toStdString();
        const std::string xy = " " + std::to_string(o["x"].toInt()) + " " + std::to_string(o["y"].toInt());
        // Operations not named in this chain, such as creating, selecting and deleting pens, are
        // dropped, so a case lists only geometry, text, the text's turn and fill colours. All
        // numbers are read as integers, since device coordinates are whole.
        if (op == "MoveToEx" || op == "LineTo") out.push_back(op + xy);
        else if (op == "TextOutA") out.push_back(op + xy + " " + o["text"].toString().toStdString());
        else if (op == "CreateFontIndirectA") out.push_back("escapement " + std::to_string(o["escapement"].toInt()));
        else if (op == "Polygon") out.push_back(op + points(o["points"]));
        else if (op == "FillRgn") out.push_back(op + points(o["points"]) + " colour " + std::to_string(o["colour"].toInt()));
    }
    return out;
}

TEST(HostContext, ReplayedRecordsReachTheHostsContextMappedAndClipped) {
    struct Case {
        const char* what;
        // A leading null fills index 0, as the stream's values count from 1. Code 1 sets the
        // clipping rectangle (left, right, top, bottom), 10 draws a line (two points, colour,
        // width), 12 a polygon and 14 a text (angle, x, y, string).
        const char* stream;     // the GraphicsStream argument
        // A coordinate is multiplied by devScale / 15. With 7.5 the line from (5,7) to (1,3) lands
        // on 2.5, 3.5 and 0.5, 1.5, which round to 2, 4 and 0, 2. In landscape, x comes from
        // devYsize minus y, and y from x: at scale 30 and devYsize 100, (10,30) becomes ((100 -
        // 30) * 2, 10 * 2) = (140,20).
        const char* placement;  // devLandscape, devXsize, devYsize, devScale, devXoff, devYoff
        std::vector<std::string> drawn;
    };
    // On the 96 dpi screen a drawing unit is a fifteenth of a pixel, so
    // devScale 15 gives one device unit per drawing unit.
    const Case cases[] = {
        {"a line cut at the left edge of its clipping rectangle",
         R"([null, 1, 0, 200, 0, 100, 10, -100, 50, 100, 50, 255, 1])", "false, 0, 0, 15, 0, 0",
         {"MoveToEx 0 50", "LineTo 100 50"}},
        {"a line wholly left of it", R"([null, 1, 0, 200, 0, 100, 10, -50, 10, -5, 90, 255, 1])",
         "false, 0, 0, 15, 0, 0", {}},
        {"a point turned a quarter with the page", R"([null, 10, 10, 30, 10, 30, 0, 1])",
         "true, 0, 100, 30, 0, 0", {"MoveToEx 140 20", "LineTo 140 20"}},
        {"halves to even", R"([null, 10, 5, 7, 1, 3, 0, 1])", "false, 0, 0, 7.5, 0, 0",
         {"MoveToEx 2 4", "LineTo 0 2"}},
        {"a text turned with the page", R"([null, 14, 0, 10, 30, "p"])", "true, 0, 100, 30, 0, 0",
         {"escapement -900", "TextOutA 140 20 p"}},
        {"a filled polygon, outline first", R"([null, 12, 4, [0, 150, 300, 300, 150], [0, 150, 150, 300, 300], 255, 65280, 1])",
         "false, 0, 0, 1, 0, 0", {"Polygon 10,10 20,10 20,20 10,20", "FillRgn 10,10 20,10 20,20 10,20 colour 65280"}},
    };
    for (const Case& c : cases) {
        const std::string stream = c.stream;
        // The null at index 0 is not counted: the first case has 13 array elements and passes 12.
        const std::string count = std::to_string(QJsonDocument::fromJson(QByteArray::fromStdString(stream)).array().size() - 1);
        // The order matters: the recording context must exist before the stream is drawn on it,
        // and the log is asked for last. The literal handle 1 works because every case has a fresh
        // process, and the first answer is checked to confirm it.
        const std::vector<std::string> r = Automate({
            R"({"host": "dc", "kind": "record"})",
            R"({"call": "DrawGraphicsStream", "args": [1, )" + count + ", " + stream + ", " + c.placement + "]}",
            R"({"host": "dc-log", "hdc": 1})",
        });
        ASSERT_EQ(r.size(), 3u) << c.what;
        EXPECT_EQ(r[0], R"({"ok": true, "hdc": 1})") << c.what;
        EXPECT_EQ(Drawn(r[2]), c.drawn) << c.what << "\n" << r[2];
    }
}

TEST(HostContext, LogShowsEveryOperationOfALineWithItsArguments) {
    const std::vector<std::string> r = Automate({
        R"({"host": "dc", "kind": "record"})",
        R"({"call": "DrawGraphicsStream", "args": [1, 12, [null, 1, 0, 200, 0, 100, 10, -100, 50, 100, 50, 255, 3], false, 0, 0, 15, 0, 0]})",
        R"({"host": "dc-log", "hdc": 1})",
    });
    ASSERT_EQ(r.size(), 3u);
    // The whole answer is compared, so an extra, missing or reordered operation fails. The pen is
    // swapped out by the second SelectObject before DeleteObject, because GDI does not delete a
    // pen that is still selected. MoveToEx starts at 0, not -100, as the line is cut at the clip's
    // left edge.
    EXPECT_EQ(r[2], R"({"ok": true, "value": [)"
                    R"({"op": "CreatePenIndirect", "style": 0, "width": 3, "colour": 255}, )"
                    R"({"op": "SelectObject", "object": "pen"}, {"op": "MoveToEx", "x": 0, "y": 50}, )"
                    R"({"op": "LineTo", "x": 100, "y": 50}, {"op": "SelectObject", "object": "pen"}, )"
                    R"({"op": "DeleteObject", "object": "pen"}]})");
}

// The chart must be refreshed before the stream is drawn, since the text record carries only
// angle, position and string and takes its font from what the chart left behind. The angle of 90
// degrees appears as escapement 900, in tenths of a degree, and at devScale 1 the position
// (150,300) becomes (10,20).
TEST(HostContext, TextAfterAChartIsDrawnInTheChartsFont) {
    const std::vector<std::string> r = Automate({
        R"({"call": "RegisterData", "args": [[[1, 0, 1, 2], [0, 5, 6, 7]]]})",
        R"({"call": "Refresh"})",
        R"({"host": "dc", "kind": "record"})",
        R"({"call": "DrawGraphicsStream", "args": [1, 5, [null, 14, 90, 150, 300, "Level"], false, 0, 0, 1, 0, 0]})",
        R"({"host": "dc-log", "hdc": 1})",
    });
    ASSERT_EQ(r.size(), 5u);
    // TitleFont (Arial, 8 points) at 96 pixels per inch: 10.67 pixels, rounded; the weight the chart left.
    EXPECT_EQ(r[4], R"({"ok": true, "value": [)"
                    R"({"op": "CreateFontIndirectA", "height": -11, "width": 0, "escapement": 900, "orientation": 0, )"
                    R"("weight": 400, "face": "Arial", "italic": 0, "underline": 0, "strikeOut": 0, "charSet": 0, )"
                    R"("outPrecision": 7, "clipPrecision": 0, "quality": 2, "pitchAndFamily": 2}, )"
                    R"({"op": "SelectObject", "object": "font"}, {"op": "SetTextAlign", "align": 24}, )"
                    R"({"op": "TextOutA", "x": 10, "y": 20, "text": "Level"}, {"op": "SelectObject", "object": "font"}, )"
                    R"({"op": "DeleteObject", "object": "font"}]})");
}

}  // namespace
