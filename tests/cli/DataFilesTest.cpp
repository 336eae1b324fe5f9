// graphctl on the files people have: each dialect and each fault of a table,
// through the real command. Good files are read back with --dump-data; bad
// ones get a message naming the place, status 2 and no output.
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "DataFilesFixture.h"
#include "support/ChildProcess.h"
#include "support/FileText.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;
using testsupport::RunCommand;

namespace {

// Runs graphctl on small files written into the scratch folder and checks what a user would
// notice: the values read, the exit status, the message and the picture. Reading is checked
// through Dump, which returns the first group of the table. Faults are checked by status 2 and a
// piece of the message, and drawing by comparing pixels of the images written. Where a test runs
// several commands they share one folder, so an output can be the input of the next command or be
// overwritten by it.
TEST_F(DataFiles, EveryDialectReadsTheSameValues) {
    struct Case {
        const char* name;
        const char* file;  // a name: the separator is found from the content, not from it
        const char* text;
        std::vector<std::string> options;
    } cases[] = {
        {"commas", "a.csv", "x,y\n1,2.5\n2,3\n", {}},
        {"semicolons", "a.csv", "x;y\n1;2.5\n2;3\n", {}},
        {"semicolons and decimal commas", "a.txt", "x;y\n1;2,5\n2;3\n", {}},
        {"tabs in a .csv", "a.csv", "x\ty\n1\t2.5\n2\t3\n", {}},
        {"aligned by blanks", "a.dat", "   x      y\n   1    2.5\n   2    3\n", {}},
        {"a comment first", "a.csv", "# logged on the bench\nx,y\n1,2.5\n2,3\n", {}},
        {"quoted cells", "a.csv", "\"x\",\"y\"\n\"1\",\"2.5\"\n2,3\n", {}},
        {"Windows line ends", "a.csv", "x,y\r\n1,2.5\r\n2,3\r\n", {}},
        {"leading lines skipped", "a.csv", "Instrument 7\nRun 3\nx,y\n1,2.5\n2,3\n", {"--skip", "2"}},
        {"a given separator", "a.csv", "x|y\n", {}},  // replaced below
        {"a forced decimal comma", "a.csv", "x\ty\n1\t2,5\n2\t3\n", {"--decimal-comma"}},
    };
    // Replaces the whole entry by its position, so index 9 has to follow if a case is inserted
    // above it in the table.
    cases[9] = {"a given separator", "a.csv", "x;y\n1;2.5\n2;3\n", {"--delimiter", "semicolon"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Read r = Dump(Write(c.file, c.text), c.options);
        EXPECT_EQ(r.x, (std::vector<double>{1, 2}));
        // An assertion, because y[0] below exists only if a series was read; Dump adds a name and
        // a list of values together.
        ASSERT_EQ(r.names, (std::vector<std::string>{"y"}));
        EXPECT_EQ(r.y[0], (std::vector<QJsonValue>{N(2.5), N(3)}));
    }
}

TEST_F(DataFiles, GapsHeadersColumnsAndRealMinus999) {
    // Gap cells of every spelling; -999, the control's own gap value, is data here.
    Read r = Dump(Write("gaps.csv", "t,v\n1,NaN\n2,nan\n3,NA\n4,inf\n5,\n6,-999\n7,-inf\n"));
    // Row 6 is the one that counts: -999 must arrive as a number between cells that are gaps.
    EXPECT_EQ(r.y[0], (std::vector<QJsonValue>{kGap, kGap, kGap, kGap, kGap, N(-999), kGap}));
    // The sum is the distance of the reported gap value from -999, which is taken by a real cell
    // here.
    EXPECT_GT(std::fabs(r.dataNull + 999), 0.1) << "gaps get a value no cell is near";

    // A first row of numbers is data; the series are named by their column.
    r = Dump(Write("bare.csv", "1,2,3\n4,5,6\n"));
    EXPECT_EQ(r.x, (std::vector<double>{1, 4}));
    // Columns are counted from 1 and the X column is included, so the first series is column 2.
    EXPECT_EQ(r.names, (std::vector<std::string>{"column 2", "column 3"}));

    // Columns chosen by name and by number; quoted names may hold the separator.
    const std::string wide = Write("wide.csv", "id,\"temp, C\",time,pressure\n7,20.5,0,1013\n8,21,60,1012\n");
    // The --y list mixes a name with a column number. Number 2 is the file's second column, "temp,
    // C", and the series come in the order of the list, not of the file.
    r = Dump(wide, {"--x", "time", "--y", "pressure,2"});
    EXPECT_EQ(r.x, (std::vector<double>{0, 60}));
    EXPECT_EQ(r.names, (std::vector<std::string>{"pressure", "temp, C"}));
    EXPECT_EQ(r.y[1], (std::vector<QJsonValue>{N(20.5), N(21)}));

    // Short rows padded with gaps when asked.
    r = Dump(Write("ragged.csv", "x,a,b\n1,2\n2,3,4\n"), {"--ragged"});
    // y[1] is column b: the row "1,2" ends before it and gives a gap, the row "2,3,4" gives 4.
    EXPECT_EQ(r.y[1], (std::vector<QJsonValue>{kGap, N(4)}));

    // A blank line starts a group with its own header.
    r = Dump(Write("groups.csv", "x,a\n1,2\n\nx,b,c\n5,6,7\n"));
    // Only the number of groups is checked, as Dump returns the content of the first alone.
    EXPECT_EQ(r.groups, 2u);
}

TEST_F(DataFiles, FaultsNameTheirPlaceAndWriteNothing) {
    struct Case {
        const char* text;
        std::vector<std::string> options;
        const char* says;
    } cases[] = {
        {"x,y,z\n1,2\n", {}, "line 2: the row has 2 cells, the header 3 (--ragged"},
        {"x,y\n1,2,3\n", {}, "line 2, column 3: the row has 3 cells, the header 2"},
        {"x,y\n1,2\n,4\n", {}, "line 3, column 1: the X value is missing"},
        {"x;y\n1;2\n2;abc\n", {}, "line 3, column 2: 'abc' is not a number"},
        {"x,y\n1,2\n", {"--y", "z"}, "no column named 'z'"},
        {"x,y\n1,2\n", {"--x", "5"}, "the X column 5 does not exist (the table has 2 columns)"},
        {"1,2\n3,4\n", {"--y", "volts"}, "has no header row; give its number"},
        {"just one column\n1\n", {}, "a table needs an X column and at least one series column"},
        {"[[1, 1, 2, 3], [1, 4, 5, 6]]", {}, "holds no series: a JSON data file is the RegisterData array"},
        {"x,y\n1,2\n2,3\n", {"--x-type", "loglinear", "--x-base", "1"}, "the chart could not be drawn: Error 6 plotting graph"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        // Text starting with a bracket is the JSON case and gets a .json name; the other texts are
        // written as .csv.
        std::vector<std::string> args = {"render", Write(c.text[0] == '[' ? "bad.json" : "bad.csv", c.text), "-o",
                                         Path("out.png")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        std::string out;
        EXPECT_EQ(Graphctl(args, &out), 2);
        EXPECT_NE(out.find(c.says), std::string::npos) << out;
        // The cases share this path, so no earlier case may have left an image either.
        EXPECT_FALSE(fs::exists(Path("out.png")));
    }
}

// Colours of lines: not grey like the frame and the (antialiased) texts, and
// covering more than a few pixels.
int DistinctColours(const QImage& img) {
    std::map<QRgb, int> pixels;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // Drops the alpha byte, so that pixels differing only in opacity count as one colour.
            const QRgb p = img.pixel(x, y) & 0xFFFFFF;
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            // The spread between the strongest and the weakest channel is 0 for pure grey. A pixel
            // of (100, 100, 104) has a spread of 4 and is skipped; (100, 100, 110) has 10 and is
            // counted.
            if (std::max({r, g, b}) - std::min({r, g, b}) > 5) ++pixels[p];
        }
    // Counts exact colours with at least 20 pixels, which leaves out blends that occur only here
    // and there along a line's edge.
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [](const auto& e) { return e.second >= 20; }));
}

// Ten series get ten colours; --points and --marker-size change what is drawn.
TEST_F(DataFiles, PaletteMarkersAndColourNames) {
    std::string csv = "x";
    for (int s = 1; s <= 10; ++s) csv += ",s" + std::to_string(s);
    csv += "\n";
    for (int i = 0; i < 20; ++i) {
        csv += std::to_string(i);
        // Keeps the lines apart: series 1 runs between 10 and 12, series 2 between 20 and 22, up
        // to 100 to 102 for series 10. None crosses or covers another, so each line's colour can
        // be seen.
        for (int s = 1; s <= 10; ++s) csv += "," + std::to_string(s * 10 + (i % 3));
        csv += "\n";
    }
    const std::string data = Write("ten.csv", csv);
    ASSERT_EQ(Graphctl({"render", data, "-o", Path("ten.png"), "--type", "line", "--width", "600"}), 0);
    // At least ten rather than exactly ten, because a blended edge colour may also reach the pixel
    // limit.
    EXPECT_GE(DistinctColours(QImage(QString::fromStdString(Path("ten.png")))), 10);

    // Draws the same data with extra options and returns the picture. Each call overwrites p.png,
    // so the image is loaded before the next call starts.
    auto pixels = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = {"render", data, "-o", Path("p.png"), "--type", "line"};
        args.insert(args.end(), extra.begin(), extra.end());
        EXPECT_EQ(Graphctl(args), 0);
        return QImage(QString::fromStdString(Path("p.png")));
    };
    // Each picture differs from the one before it by a single option, so a difference can be put
    // down to that option.
    const QImage plain = pixels({}), points = pixels({"--points"}), big = pixels({"--points", "--marker-size", "90"});
    EXPECT_NE(plain, points) << "--points draws markers";
    EXPECT_NE(points, big) << "--marker-size changes them";

    std::string out;
    // Covers both ways to give a colour, a name and a three-digit hex value; the unknown name
    // further down must fail and be quoted in the message.
    EXPECT_EQ(Graphctl({"render", data, "-o", Path("n.png"), "--series", "1:colour=teal", "--series", "2:colour=#f80"}, &out), 0)
        << out;
    EXPECT_EQ(Graphctl({"render", data, "-o", Path("n.png"), "--series", "1:colour=reddish"}, &out), 2);
    EXPECT_NE(out.find("'reddish' is not a colour"), std::string::npos) << out;
}

// A stream written with -o .json is drawn again onto every other output.
TEST_F(DataFiles, AGraphicsStreamReplaysOntoEveryOutput) {
    const std::string data = Write("t.csv", "x,y\n1,2\n2,5\n3,4\n");
    ASSERT_EQ(Graphctl({"render", data, "-o", Path("s.json"), "--type", "line", "--title", "Recorded"}), 0);
    std::string out;
    ASSERT_EQ(Graphctl({"render", Path("s.json"), "-o", Path("r.png")}, &out), 0) << out;
    ASSERT_EQ(Graphctl({"render", data, "-o", Path("d.png"), "--type", "line", "--title", "Recorded"}), 0);
    // One image goes through the recorded stream and the other straight from the data, with the
    // same type and title, so they can be compared pixel by pixel.
    const QImage replayed(QString::fromStdString(Path("r.png"))), drawn(QString::fromStdString(Path("d.png")));
    int differ = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) differ += replayed.pixel(x, y) != drawn.pixel(x, y);
    // Fewer than one pixel in a hundred may differ: for an image of 600 by 400 that is fewer than
    // 2400 of 240000.
    EXPECT_LT(differ, drawn.width() * drawn.height() / 100) << "the same chart, but for the title's weight";
    ASSERT_EQ(Graphctl({"render", Path("s.json"), "-o", Path("r.pdf")}, &out), 0) << out;
    // Finding the title with pdftotext shows that the PDF holds it as text, not just as drawn
    // shapes.
    EXPECT_NE(testsupport::CommandOutput({"pdftotext", Path("r.pdf"), "-"}).find("Recorded"), std::string::npos);
    // The stated count of 99 contradicts a stream of one element, and the file must be refused for
    // it.
    EXPECT_EQ(Graphctl({"render", Write("broken.json", "{\"count\": 99, \"stream\": [0]}"), "-o", Path("x.png")}, &out), 2);
    EXPECT_NE(out.find("does not match"), std::string::npos) << out;
}

TEST_F(DataFiles, ViewWithoutADisplaySaysSo) {
    std::string out;
    // Calls the command without the Graphctl helper, which would set the offscreen platform. The
    // same variable is also removed from the environment, since an inherited value could let the
    // window open without a display.
    const int status = RunCommand({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM",
                                   DED_GRAPHCTL, "view"},
                                  &out, {}, true);
    EXPECT_EQ(status, 2);
    EXPECT_NE(out.find("no display"), std::string::npos) << out;
    // Help has to work where no window can be shown, and it must mention each of the mouse actions
    // listed below.
    ASSERT_EQ(Graphctl({"view", "--help"}, &out), 0);
    for (const char* word : {"zoom", "pan", "select", "resets", "right-click"}) EXPECT_NE(out.find(word), std::string::npos) << word;
}

}  // namespace
