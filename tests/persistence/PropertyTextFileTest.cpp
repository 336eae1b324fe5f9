// The settings file: what is saved reads back with its types, and a bad
// file is refused whole with the line that is wrong.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "DuzezEvivaDiroduv/platform/PropertyTextFile.h"
#include "DuzezEvivaDiroduv/runtime/Error.h"

using namespace DuzezEvivaDiroduv;
using platform::PropertyTextFile;

namespace {

std::filesystem::path TempDir() {
    auto dir = std::filesystem::temp_directory_path() / ("ded-props-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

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
    out.WriteProperty("BackColor", Variant::Long(-2147483633), Variant::Long(-2147483633));
    out.WriteProperty("Enabled", Variant::Boolean(true), std::nullopt);
    out.WriteProperty("BackStyle", Variant::Integer(1), std::nullopt);
    out.WriteProperty("XAxisCutoff", Variant::Single(0.1f), std::nullopt);
    out.WriteProperty("Title", Variant(std::string("Peak \"A\" \\ B\nline 2")), std::nullopt);
    platform::FontObject font;
    font.Name = "Liberation Serif";
    font.Size = 9.75f;
    font.Bold = true;
    out.WriteProperty("TitleFont", Variant(platform::MakeFont(font)), std::nullopt);
    auto path = TempDir() / "settings.txt";
    out.Save(path.string());

    PropertyTextFile in = PropertyTextFile::Load(path.string());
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
        EXPECT_EQ(ErrorOf([&] { PropertyTextFile::Parse(c.text, "f.txt"); }, &description), 321) << c.text;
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
    EXPECT_EQ(ErrorOf([&] { bad.Save((dir / "no-such-folder" / "x.txt").string()); }), 75);
    // The old file is untouched and no temporary file is left behind.
    EXPECT_EQ(PropertyTextFile::Load(path.string()).ReadProperty("Title", Variant()).AsString(), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
    std::filesystem::remove_all(dir);
}
