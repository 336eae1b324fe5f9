// graphctl render as a user runs it: every output kind opens in an
// independent reader, and bad input gets one clear message, status 2 and no
// output file.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "support/ChildProcess.h"
#include "support/FileText.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;
using testsupport::RunCommand;

namespace {

// Runs the built graphctl as a child process instead of calling its code, so each test sees what a
// user gets: the exit status, the printed text and the files left behind. Input goes in through
// Write, results are looked up through Path, and the tests share no state beyond the constant
// table below.
class RenderCommand : public testsupport::ScratchFolderTest {
protected:
    // Takes the arguments by value because it puts the program and the subcommand in front of
    // them; the caller's list stays as it was. Qt's offscreen platform lets the tests run on a
    // machine with no display.
    int Render(std::vector<std::string> args, std::string* output = nullptr) const {
        args.insert(args.begin(), {DED_GRAPHCTL, "render"});
        return RunCommand(args, output, {{"QT_QPA_PLATFORM", "offscreen"}}, true);
    }
};

// Two groups parted by a blank line, each with its own header and X values. They make three series
// in all, numbered across the groups, which the error for series 9 below relies on. The empty cell
// leaves "first" with points at 1 and 3 only, so a test that needs a drawn line must use "second".
const char* kTable =
    "x,first,second\n"
    "1,2,5\n"
    "2,,6\n"
    "3,4.5,7\n"
    "\n"
    "x,third\n"
    "10,1\n"
    "20,3\n";

}  // namespace

TEST_F(RenderCommand, PngHasTheAskedSizeAndShowsTheChart) {
    std::string data = Write("t.csv", kTable);
    std::string out;
    ASSERT_EQ(Render({data, "-o", Path("c.png"), "--width", "640", "--height", "400", "--type", "line",
                      "--title", "Two groups", "--series", "2:colour=#ff0000,weight=2"}, &out), 0) << out;
    QImage img(QString::fromStdString(Path("c.png")));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.width(), 640);
    EXPECT_EQ(img.height(), 400);
    // The thresholds keep the two counts apart. Pure red has a qGray of 255 * 11 / 32 = 87, so it
    // is not counted as dark, and a half blend of red with white (255, 128, 128) is not counted as
    // red. The limits are loose minimums, so small changes in fonts or layout do not fail the
    // test.
    int red = 0, dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            QRgb p = img.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60) ++red;
            if (qGray(p) < 80) ++dark;
        }
    EXPECT_GT(red, 50) << "the second series (the first has a gap between its two points) in its colour";
    EXPECT_GT(dark, 500) << "frame, ticks and labels";
}

// A denser picture has more pixels and says so; scale 1 is the ordinary one.
TEST_F(RenderCommand, ScaleAndDpiWritePicturesOfThatDensity) {
    const std::string data = Write("t.csv", kTable);
    const std::vector<std::string> chart = {data, "--width", "400", "--height", "300", "--title", "Dense"};
    // Uses EXPECT because ASSERT returns without a value, which does not compile in a lambda that
    // gives back an image. If a run fails, the image is null and the size checks below fail too.
    const auto render = [&](const std::string& name, std::vector<std::string> extra) {
        std::vector<std::string> args = chart;
        args.insert(args.end(), {"-o", Path(name)});
        args.insert(args.end(), extra.begin(), extra.end());
        std::string out;
        EXPECT_EQ(Render(args, &out), 0) << out;
        return QImage(QString::fromStdString(Path(name)));
    };
    const QImage plain = render("plain.png", {}), one = render("one.png", {"--scale", "1"});
    const QImage two = render("two.png", {"--scale", "2"}), print = render("print.png", {"--dpi", "300"});
    // Compares whole files, so --scale 1 may not change even the density stored in the PNG.
    EXPECT_EQ(testsupport::ReadAll(Path("plain.png")), testsupport::ReadAll(Path("one.png")));
    EXPECT_EQ(two.size(), QSize(800, 600));
    // The ordinary density is 96 dots per inch: 400 * 300 / 96 = 1250, and 300 * 300 / 96 = 937.5,
    // which is rounded up to 938.
    EXPECT_EQ(print.size(), QSize(1250, 938));
    // PNG stores whole pixels per metre, so doubling a rounded value can be off by one: 96 dpi is
    // stored as 3780, twice that is 7560, but 192 dpi is stored as 7559.
    EXPECT_NEAR(two.dotsPerMeterX(), 2 * plain.dotsPerMeterX(), 1);
    // An inch is 0.0254 m; 300 dpi is stored as 11811 per metre, which comes back as 299.9994.
    EXPECT_NEAR(print.dotsPerMeterX() * 0.0254, 300, 0.1);
}

TEST_F(RenderCommand, JsonIsTheGraphicsStream) {
    ASSERT_EQ(Render({Write("t.csv", kTable), "-o", Path("s.json"), "--type", "line"}), 0);
    const std::string text = testsupport::ReadAll(Path("s.json"));
    EXPECT_NE(text.find("\"count\": "), std::string::npos);
    // The match is on exact text, the space after the colon included, so a change in how the JSON
    // is laid out fails here even if the records are the same.
    EXPECT_NE(text.find("{\"I2\": 10}"), std::string::npos) << "line records";
    EXPECT_NE(text.find("{\"I2\": 14}"), std::string::npos) << "text records";
}

TEST_F(RenderCommand, PdfOpensInAnIndependentReader) {
    ASSERT_EQ(Render({Write("t.csv", kTable), "-o", Path("c.pdf"), "--title", "Printed title"}), 0);
    std::string text;
    // The "-" sends the extracted text to standard output, where RunCommand collects it. Finding
    // the title shows that it is stored as text and not only as drawn shapes.
    ASSERT_EQ(RunCommand({"pdftotext", Path("c.pdf"), "-"}, &text), 0);
    EXPECT_NE(text.find("Printed title"), std::string::npos) << text;
}

TEST_F(RenderCommand, EmfOpensInAnIndependentReader) {
    std::string data = Write("t.csv", kTable);
    ASSERT_EQ(Render({data, "-o", Path("c.emf"), "--title", "Exported title"}), 0);
    // EMF is checked by way of SVG, since the converted file can be searched as plain text. The
    // title has to come through in one piece to be found.
    ASSERT_EQ(RunCommand({"emf2svg-conv", "-i", Path("c.emf"), "-o", Path("c.svg")}), 0);
    const std::string svgText = testsupport::ReadAll(Path("c.svg"));
    EXPECT_NE(svgText.find("Exported title"), std::string::npos);
}

TEST_F(RenderCommand, SvgOpensInAnIndependentReaderAtTheAskedSize) {
    ASSERT_EQ(Render({Write("t.csv", kTable), "-o", Path("c.svg"), "--width", "500", "--height", "300", "--title",
                      "Drawn title"}),
              0);
    const std::string svgText = testsupport::ReadAll(Path("c.svg"));
    EXPECT_NE(svgText.find(">Drawn title</text>"), std::string::npos);
    // No size is given to rsvg-convert, so the 500 x 300 of the PNG can only come from the size
    // written in the SVG itself.
    ASSERT_EQ(RunCommand({"rsvg-convert", Path("c.svg"), "-o", Path("c.png")}), 0);
    EXPECT_EQ(QImage(QString::fromStdString(Path("c.png"))).size(), QSize(500, 300));
    std::string out;
    ASSERT_EQ(Render({"--help"}, &out), 0);
    EXPECT_NE(out.find(".svg"), std::string::npos) << out;
}

TEST_F(RenderCommand, BadInputGetsOneClearErrorAndNoFile) {
    std::string good = Write("good.csv", kTable);
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    std::vector<Case> cases = {
        {{Path("absent.csv"), "-o", Path("o.png")}, "cannot open the file"},
        {{dir_.string(), "-o", Path("o.png")}, "is a folder"},
        {{Write("bad.csv", "x,y\n1,2\n2,abc\n"), "-o", Path("o.png")}, "line 3, column 2: 'abc' is not a number"},
        {{good, "-o", Path("o.png"), "--colourful"}, "unknown option '--colourful'"},
        {{good, "-o", Path("no-such-dir/o.png")}, "does not exist"},
        {{good, "-o", Path("o.gif")}, "cannot tell the output kind"},
        {{good, "-o", Path("o.png"), "--series", "9:colour=#ff0000"}, "the data has 3 series"},
        {{good, "-o", Path("o.png"), "--width", "wide"}, "'wide' is not a number"},
        {{Write("bad.json", "[[0, 1, 2], [0, \"a\"]]"), "-o", Path("o.png")}, "expected a number or null"},
        {{good, "-o", Path("o.png"), "--x-tick", "0"}, "--x-tick: '0' must be above 0"},
        {{good, "-o", Path("o.png"), "--y-tick", "-5"}, "--y-tick: '-5' must be above 0"},
        {{good, "-o", Path("o.png"), "--scale", "0"}, "--scale: '0' must be from 0.25 to 16"},
        {{good, "-o", Path("o.png"), "--scale", "-2"}, "--scale: '-2' must be from 0.25 to 16"},
        {{good, "-o", Path("o.png"), "--scale", "17"}, "--scale: '17' must be from 0.25 to 16"},
        {{good, "-o", Path("o.png"), "--scale", "twice"}, "--scale: 'twice' is not a number"},
        {{good, "-o", Path("o.png"), "--scale", "nan"}, "--scale: 'nan' is not a number"},
        {{good, "-o", Path("o.png"), "--dpi", "10"}, "--dpi: '10' must be from 24 to 1536"},
        {{good, "-o", Path("o.png"), "--dpi"}, "--dpi needs a value"},
        {{good, "-o", Path("o.png"), "--width", "12000", "--scale", "3"}, "at that density the picture would have"},
        {{good, "-o", Path("o.svg"), "--scale", "2"}, "--scale and --dpi are for PNG pictures"},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(Render(c.args, &out), 2) << c.says;
        EXPECT_NE(out.find(c.says), std::string::npos) << out;
        // Exactly one newline means one line of output, so a usage text or a stray Qt warning
        // beside the message fails the case.
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
        // The cases share one folder and nothing is removed between them, so a file left by one
        // case makes the later ones fail as well; look at the first failure.
        EXPECT_FALSE(fs::exists(Path("o.png")) || fs::exists(Path("o.gif")) || fs::exists(Path("o.svg"))) << c.says;
    }
}

// What a data file may hold, and how its cells are quoted in messages: at
// most 40 characters, control characters and bytes that are no UTF-8 as
// \xNN, so nothing of the file reaches the terminal raw.
TEST_F(RenderCommand, DataLimitsAndQuotedCellsGiveOneClearError) {
    // The leading "x" and 100000 more cells make 100001, one above the limit.
    const std::string wide = "x" + [] { std::string s; for (int i = 0; i < 100000; ++i) s += ",s"; return s; }();
    const fs::path fifo = dir_ / "silent.csv";
    // A named pipe that no one writes to. A plain blocking open would wait on it for ever, so this
    // case shows that the command gives up; it adds about five seconds to the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string data;  // a path
        std::string says;
    };
    // 0xff never occurs in UTF-8 and the 0xc3 before the newline lacks its second byte, so both
    // are escaped, while a whole é is shown as it is. The long cell has é as its 40th character
    // but ends at byte 41, so the cut must count characters and not split one. The NUL case passes
    // a length because the text would otherwise end at the NUL. The long line has 17 MiB of spaces
    // against a limit of 16 MiB.
    const std::vector<Case> cases = {
        {Write("ctl.csv", "x,a\n1,ab\x01\x1b[31m\xff\xc3\n"), "line 2, column 2: 'ab\\x01\\x1b[31m\\xff\\xc3' is not a number"},
        {Write("nul.csv", std::string("x,a\n1,a\0b\n", 11)), "'a\\x00b' is not a number"},
        {Write("utf8.csv", "x,a\n1,\xc3\xa9t\xc3\xa9\n"), "'\xc3\xa9t\xc3\xa9' is not a number"},
        {Write("long.csv", "x,a\n1," + std::string(39, 'a') + "\xc3\xa9" + std::string(100, 'b') + "\n"),
         "'" + std::string(39, 'a') + "\xc3\xa9...' is not a number"},
        {Write("cell.csv", "x,a\n1," + std::string(5000, '7') + "\n"), "line 2, column 2: the cell is longer than 4096 bytes"},
        {Write("wide.csv", wide + "\n1,2\n"), "line 1: a record may have at most 100000 cells"},
        {Write("line.csv", "x,a\n" + std::string(17u << 20, ' ') + "1,2\n"), "line 2 is longer than 16777216 bytes"},
        {"/dev/zero", "/dev/zero: is not a regular file or a pipe"},
        {fifo.string(), "nothing was written to the pipe within 5 seconds"},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(Render({c.data, "-o", Path("o.png")}, &out), 2) << c.says;
        EXPECT_NE(out.find(c.says), std::string::npos) << out.substr(0, 400);
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out.substr(0, 400);
        EXPECT_EQ(out.find('\x1b'), std::string::npos);
        // Keeps the message short however large the bad input is, the 17 MiB line included.
        EXPECT_LT(out.size(), 400u);
        EXPECT_FALSE(fs::exists(Path("o.png")));
    }
    // A pipe that is written to is read to its end.
    std::string out;
    // Reuses the pipe from the cases above. The writer runs in the background because opening a
    // pipe for writing waits for a reader; in the foreground it would block before graphctl
    // starts. With exec, graphctl takes the shell's place, so the status is its own.
    EXPECT_EQ(RunCommand({"sh", "-c", "printf 'x,a\\n1,2\\n2,3\\n' > " + testsupport::ShellQuoted(fifo.string()) + " & exec " +
                                          testsupport::ShellQuoted(DED_GRAPHCTL) + " render " +
                                          testsupport::ShellQuoted(fifo.string()) + " -o " +
                                          testsupport::ShellQuoted(Path("piped.png"))},
                         &out, {{"QT_QPA_PLATFORM", "offscreen"}}, true),
              0)
        << out;
    EXPECT_FALSE(QImage(QString::fromStdString(Path("piped.png"))).isNull());
}

TEST_F(RenderCommand, BundledExampleAndJsonRegisterData) {
    std::string out;
    // With no data file named, the command draws its bundled example instead of failing.
    ASSERT_EQ(Render({"-o", Path("example.png")}, &out), 0) << out;
    EXPECT_NE(out.find("wrote"), std::string::npos);
    EXPECT_FALSE(QImage(QString::fromStdString(Path("example.png"))).isNull());
    // The null is a gap and must be accepted, the counterpart of the "expected a number or null"
    // error above. Only the exit status is checked for this picture.
    std::string json = Write("d.json", "[[0, 1, 2, 3], [-2, 5, 6, 7], [0, 8, 9, null]]");
    ASSERT_EQ(Render({json, "-o", Path("j.png")}, &out), 0) << out;
}

TEST_F(RenderCommand, HelpDocumentsEveryOption) {
    std::string out;
    ASSERT_EQ(Render({"--help"}, &out), 0);
    // The list is kept by hand, so a new option is checked only once it is added here.
    for (const char* option : {"--width", "--type", "--x-type", "--y-cutoff", "--x-base", "--y-range", "--x-tick",
                               "--x-label", "--title", "--legend", "--series", "--settings", "--grid", "--tight",
                               "--x-min", "--y-max", "--time-format", "--time-zone", "--scale", "--dpi",
                               "example:"})
        EXPECT_NE(out.find(option), std::string::npos) << option;
}

// The axes read well with no options: steps chosen, a common power of ten for
// large values, ranges padded; a fixed step holds on its own axis only.
TEST_F(RenderCommand, AxesReadWellByDefault) {
    std::string csv = "t,volume\n";
    // X runs from 0 to 1,000,000 and Y from 27,000,000 to 110,000,000, so the axes need different
    // powers, 10^6 and 10^8. The label 0.4 then stands for 400,000 on X or 40,000,000 on Y.
    for (int i = 0; i <= 100; ++i) csv += std::to_string(i * 10000) + "," + std::to_string(27000000 + i * 830000) + "\n";
    const std::string data = Write("v.csv", csv);
    ASSERT_EQ(Render({data, "-o", Path("s.json"), "--type", "line"}), 0);
    std::string text = testsupport::ReadAll(Path("s.json"));
    EXPECT_NE(text.find("10^6"), std::string::npos) << "X in millions, written once";
    EXPECT_NE(text.find("10^8"), std::string::npos) << "Y in hundreds of millions";
    EXPECT_NE(text.find("\"0.4\""), std::string::npos) << "plain short labels";
    // The number is the grid's grey as one integer: 221 * 65536 + 221 * 256 + 221. Its absence
    // here means something only because the run with --grid below does find it; if the grid colour
    // changes, change both checks.
    EXPECT_EQ(text.find("14540253"), std::string::npos) << "no grid unless asked";

    ASSERT_EQ(Render({data, "-o", Path("g.json"), "--type", "line", "--grid", "--x-tick", "250000"}), 0);
    text = testsupport::ReadAll(Path("g.json"));
    EXPECT_NE(text.find("14540253"), std::string::npos) << "grid lines in light grey";
    // With a fixed step the X labels are written in full, 250000 and not 0.25 beside a power of
    // ten.
    EXPECT_NE(text.find("\"250000\""), std::string::npos) << "the fixed X step, its own labels";
    EXPECT_NE(text.find("10^8"), std::string::npos) << "Y still chosen";
}
