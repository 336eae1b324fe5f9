// The settings file: what is saved reads back with its types, and a bad
// line stops the reading there with the line that is wrong.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "DuzezEvivaDiroduv/platform/PropertyTextFile.h"
#include "DuzezEvivaDiroduv/runtime/Error.h"
#include "emf/FileSizeLimit.h"

using namespace DuzezEvivaDiroduv;
using platform::PropertyTextFile;

namespace {

// Values go into a PropertyTextFile with WriteProperty, become text through Save or Text, and come
// back through Load or Parse and then ReadProperty. ErrorOf turns what is thrown on the way into a
// number: 53 for a missing file, 75 for a path that cannot be read or written as a file, 321 for
// content that is refused. Tests that touch the disk share one folder per process, which is
// created on demand. Each of them has to remove it at the end, because some count its entries and
// expect exactly one.
std::filesystem::path TempDir() {
    auto dir = std::filesystem::temp_directory_path() / ("ded-props-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

// Gives 0 when f returns normally, and then leaves the description as it was. Only RuntimeError is
// caught; another exception passes through and fails the test.
int32_t ErrorOf(const std::function<void()>& f, std::string* description = nullptr) {
    try {
        f();
    } catch (const RuntimeError& e) {
        if (description) *description = e.Description();
        return e.Number();
    }
    return 0;
}

}  // namespace

TEST(PropertyTextFile, SavedValuesReadBackWithTheirTypes) {
    PropertyTextFile out;
    // The value equals the default passed with it and is expected in the file all the same: the
    // read below has an empty Variant as its fallback and still gets the Long.
    out.WriteProperty("BackColor", Variant::Long(-2147483633), Variant::Long(-2147483633));
    out.WriteProperty("Enabled", Variant::Boolean(true), std::nullopt);
    out.WriteProperty("BackStyle", Variant::Integer(1), std::nullopt);
    // 0.1 has no exact binary form, so the text needs enough digits to lead back to the very same
    // Single.
    out.WriteProperty("XAxisCutoff", Variant::Single(0.1f), std::nullopt);
    // An entry takes one line of the file, so the line break inside the text has to be escaped, as
    // do the quotes and the backslash.
    out.WriteProperty("Title", Variant(std::string("Peak \"A\" \\ B\nline 2")), std::nullopt);
    platform::FontObject font;
    font.Name = "Liberation Serif";
    font.Size = 9.75f;
    font.Bold = true;
    out.WriteProperty("TitleFont", Variant(platform::MakeFont(font)), std::nullopt);
    auto path = TempDir() / "settings.txt";
    out.Save(path.string());

    PropertyTextFile in = PropertyTextFile::Load(path.string());
    // Names are found whatever their case: "backcolor" reads BackColor, and "xAxisCutoff" further
    // down reads XAxisCutoff.
    EXPECT_EQ(in.ReadProperty("backcolor", Variant()), Variant::Long(-2147483633));
    EXPECT_EQ(in.ReadProperty("Enabled", Variant()).Type(), VarType::Boolean);
    EXPECT_EQ(in.ReadProperty("BackStyle", Variant()).Type(), VarType::Integer);
    EXPECT_EQ(in.ReadProperty("xAxisCutoff", Variant()).AsSingle(), 0.1f);
    EXPECT_EQ(in.ReadProperty("Title", Variant()).AsString(), "Peak \"A\" \\ B\nline 2");
    const platform::FontObject& f = *in.ReadProperty("TitleFont", Variant()).Font();
    EXPECT_EQ(f.Name, "Liberation Serif");
    EXPECT_EQ(f.Size, 9.75f);
    EXPECT_TRUE(f.Bold);
    EXPECT_FALSE(f.Italic);
    // The fallback is returned, type included, only because the file has no such entry.
    EXPECT_EQ(in.ReadProperty("Absent", Variant::Integer(35)), Variant::Integer(35));
    std::filesystem::remove_all(path.parent_path());
}

TEST(PropertyTextFile, MalformedLinesAreRefusedWithTheirPlace) {
    struct Case { const char* text; const char* says; };
    for (Case c : {Case{"Title String \"open", "line 1"}, {"\n# note\nChartType Long 1.5", "line 3"},
                   {"BackStyle Integer 40000", "out of range"}, {"Enabled Boolean maybe", "True or False"},
                   {"Thing Colour 3", "unknown type"}, {"XAxisMin Single 1 2", "unexpected text"},
                   {"Font Font Name=\"Arial\" Size=-1", "size"}}) {
        std::string description;
        const PropertyTextFile file = PropertyTextFile::Parse(c.text, "f.txt");
        // Parse itself does not throw; the fault comes out on reading. Asking for a name that is
        // not there has to get past the bad line, so it gives 321 and not the fallback.
        EXPECT_EQ(ErrorOf([&] { PropertyTextFile(file).ReadProperty("Absent", Variant()); }, &description), 321)
            << c.text;
        EXPECT_NE(description.find(c.says), std::string::npos) << description;
    }
}

TEST(PropertyTextFile, MissingFileAndFailedSave) {
    EXPECT_EQ(ErrorOf([] { PropertyTextFile::Load("/nonexistent-dir/settings.txt"); }), 53);
    auto dir = TempDir();
    auto path = dir / "keep.txt";
    { std::ofstream(path) << "Title String \"old\"\n"; }
    PropertyTextFile bad;
    bad.WriteProperty("Title", Variant(std::string("new")), std::nullopt);
    // Save does not create missing folders, so this path fails with 75.
    EXPECT_EQ(ErrorOf([&] { bad.Save((dir / "no-such-folder" / "x.txt").string()); }), 75);
    // The old file is untouched and no temporary file is left behind.
    EXPECT_EQ(PropertyTextFile::Load(path.string()).ReadProperty("Title", Variant()).AsString(), "old");
    // keep.txt must be the only entry; a temporary file left by the failed save would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
    std::filesystem::remove_all(dir);
}

// The disk refuses the new file's bytes halfway: the previous file is still
// the whole previous file, and nothing else is left in the folder.
TEST(PropertyTextFile, ASaveThatFailsHalfwayKeepsThePreviousFile) {
    auto dir = TempDir();
    auto path = (dir / "form.txt").string();
    PropertyTextFile first;
    first.WriteProperty("Title", Variant(std::string("first")), std::nullopt);
    first.Save(path);
    // The whole text is kept for comparison, so a change outside the Title would be noticed as
    // well.
    const std::string before = PropertyTextFile::Load(path).Text();

    PropertyTextFile second;
    // 4000 characters cannot fit under the limit of 1024 bytes set below, so the write breaks off
    // after it has begun.
    second.WriteProperty("Title", Variant(std::string(4000, 'x')), std::nullopt);
    {
        // The limit is confined to this block, so that it covers the save and not the checks after
        // it.
        emftest::FileSizeLimit limit(1024);
        EXPECT_EQ(ErrorOf([&] { second.Save(path); }), 75);
    }
    EXPECT_EQ(PropertyTextFile::Load(path).Text(), before);
    EXPECT_EQ(PropertyTextFile::Load(path).ReadProperty("Title", Variant()).AsString(), "first");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
    std::filesystem::remove_all(dir);
}

// Numbers come back as the same number of the same type, extremes included.
TEST(PropertyTextFile, NumbersReadBackExactly) {
    // The list holds the ends of each type's range, the smallest denormal numbers and fractions
    // that need all their digits. 16777217 is 2^24 + 1, which a Single cannot hold, so the value
    // compared is already 16777216. The lowest Long is written as a subtraction because 2147483648
    // does not fit an int literal.
    const Variant values[] = {
        Variant::Single(0.1f),  Variant::Single(1.0f / 3),  Variant::Single(-99999),
        Variant::Single(3.4028235e38f), Variant::Single(1.17549435e-38f), Variant::Single(1e-45f),
        Variant::Single(-0.0f), Variant::Single(16777217.0f), Variant::Double(0.1),
        Variant::Double(1.7976931348623157e308), Variant::Double(5e-324), Variant::Long(-2147483647 - 1),
        Variant::Long(2147483647), Variant::Integer(-32768), Variant::Integer(32767),
    };
    PropertyTextFile out;
    for (size_t i = 0; i < std::size(values); ++i) out.WriteProperty("V" + std::to_string(i), values[i], std::nullopt);
    PropertyTextFile in = PropertyTextFile::Parse(out.Text(), "numbers.txt");
    // A refused entry would make the reads below throw; stopping here shows the description of the
    // fault instead.
    ASSERT_FALSE(in.Fault()) << in.Fault()->Description();
    for (size_t i = 0; i < std::size(values); ++i) {
        const Variant back = in.ReadProperty("V" + std::to_string(i), Variant());
        // The type is compared separately, so a number that returns with the right value in
        // another type is reported as that.
        EXPECT_EQ(back.Type(), values[i].Type()) << i;
        EXPECT_EQ(back, values[i]) << i << ": " << out.Text();
    }
}

// Settings are read from files and written over files: a folder, a device or
// a pipe is neither read (it could never end) nor replaced; a link stays a
// link to the file it names.
TEST(PropertyTextFile, OnlyFilesAreReadOrReplaced) {
    auto dir = TempDir();
    const std::string pipe = (dir / "pipe").string();
    // Opening a pipe for reading normally waits for a writer, and there is none here. Load has to
    // refuse it without waiting, or the test would hang.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    for (const std::string& path : {dir.string(), pipe, std::string("/dev/zero")})
        EXPECT_EQ(ErrorOf([&] { PropertyTextFile::Load(path); }), 75) << path;
    { std::ofstream(dir / "huge.txt") << std::string((1 << 20) + 1, '#'); }
    // The file is 1048577 bytes long, one more than 1 MiB. It is an ordinary file, so the error is
    // 321 for its content and not 75 for its path.
    EXPECT_EQ(ErrorOf([&] { PropertyTextFile::Load((dir / "huge.txt").string()); }), 321);

    PropertyTextFile bag;
    bag.WriteProperty("Title", Variant(std::string("through the link")), std::nullopt);
    for (const std::string& path : {dir.string(), pipe}) EXPECT_EQ(ErrorOf([&] { bag.Save(path); }), 75) << path;
    // Renaming a new file onto a path replaces a pipe without complaint, so the error number alone
    // would not show that the pipe survived.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));

    { std::ofstream(dir / "real.txt") << "Title String \"old\"\n"; }
    // A relative target is looked up from the link's own folder, so this names the real.txt beside
    // it wherever the test runs.
    std::filesystem::create_symlink("real.txt", dir / "link.txt");
    bag.Save((dir / "link.txt").string());
    // The link must still be a link and the new text must be in real.txt; replacing the link
    // itself would leave the old text there.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.txt"));
    EXPECT_EQ(PropertyTextFile::Load((dir / "real.txt").string()).ReadProperty("Title", Variant()).AsString(),
              "through the link");
    std::filesystem::remove_all(dir);
}
