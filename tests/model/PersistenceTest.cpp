// Saved design-time settings: what a saved form holds, and what a new
// instance reads back from it, through the settings text file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

#include "DuzezEvivaDiroduv/platform/PropertyTextFile.h"
#include "support/DataTable.h"
#include "support/ControlFixture.h"

using namespace DuzezEvivaDiroduv;
using platform::PropertyTextFile;
using testdata::ErrorOf;

namespace {
// Every value of the 42 saved settings as a host reads them.
std::vector<std::string> Settings(ControlCore& c) {
    // Fonts are compared by content, since a font read back from a file is another object. The
    // last two digits are bold and italic: "10" is bold and upright.
    auto font = [](const platform::FontRef& f) {
        return f->Name + "/" + std::to_string(f->Size) + "/" + std::to_string(f->Bold) + std::to_string(f->Italic);
    };
    // Numbers, flags and enumerators all pass through double to text with six decimals, so
    // differences smaller than that do not show.
    auto n = [](double v) { return std::to_string(v); };
    // The order matters to AnEmptyStoreGivesTheDefaultsWithAnAutomaticFullRange, which addresses
    // BackStyle and BorderStyle as elements 4 and 5. A setting added before them shifts those
    // indexes.
    return {n(c.BackColor()), n(c.ForeColor()), n(c.Enabled()), font(c.Font()), n(c.BackStyle()),
            n(c.BorderStyle()), n(c.ChartType()), n(c.DisplayLegend()), n(c.DisplayAxes()),
            n(c.PlotPoints()), c.Title(), font(c.TitleFont()), n(c.YAxisMin()), n(c.YAxisMax()),
            n(c.YTickInterval()), n(c.YAxisType()), n(c.YAxisCutoff()), c.YAxisLabel(), n(c.XAxisMin()),
            n(c.XAxisMax()), n(c.XTickInterval()), n(c.XAxisType()), n(c.XAxisCutoff()), c.XAxisLabel(),
            n(c.DataNull()), n(c.MarkerSize()), n(c.XBaseLog()), n(c.YBaseLog()), n(c.SetMargins()),
            n(c.YAxisTopMargin()), n(c.YAxisBottomMargin()), n(c.XAxisLeftMargin()),
            n(c.XAxisRightMargin()), n(c.DoZoom()), n(c.ZoomXSplit()), n(c.ZoomXSplitLeft()),
            n(c.ZoomXSplitRight()), n(c.ZoomYSplit()), n(c.ZoomYSplitTop()), n(c.ZoomYSplitBottom()),
            n(c.ZoomXType()), n(c.ZoomYType())};
}

std::string TempFile(const char* name) {
    // The process number keeps test runs that go on at the same time from using one another's
    // file.
    return (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + name)).string();
}
}  // namespace

using Persistence = ControlFixture;

TEST_F(Persistence, AFreshInstanceSavedAndReadBackIsTheSame) {
    const std::vector<std::string> before = Settings(*control);
    PropertyTextFile bag;
    control->UserControl_WriteProperties(bag);
    // All settings are written, even though none has been changed from its default.
    EXPECT_EQ(bag.Entries().size(), 42u);
    Recreate();
    control->UserControl_ReadProperties(bag);
    EXPECT_EQ(Settings(*control), before);
    // Reading sets the full range from the stored view range. A new instance has 0 here, so these
    // values show that the read took place.
    EXPECT_EQ(control->axes.XFullMin, -99999.0f);
    EXPECT_EQ(control->axes.XFullMax, -99999.0f);
}

TEST_F(Persistence, ChangedSettingsSurviveAFileSaveAndLoad) {
    ControlCore& c = *control;
    c.BackColor(0x123456);
    c.Enabled(false);
    c.Font(platform::MakeFont({.Name = "Courier New", .Size = 11, .Bold = true}));
    c.TitleFont(platform::MakeFont({.Name = "Times New Roman", .Size = 16, .Italic = true}));
    c.BorderStyle(1);
    c.ChartType(ChartTypes::Line);
    c.PlotPoints(true);
    // Quotation marks inside the value check that the text file gives them back unchanged.
    c.Title("Spectrum \"A\"");
    c.YAxisMin(-5);
    c.XAxisMax(250);
    c.XAxisType(AxisTypes::LogLinear);
    // Base 10 is still in force here, so 0.05 is kept as 0.01, the power of ten below it. Base 2
    // is set only further down, and the snapshot is taken after both.
    c.XAxisCutoff(0.05f);
    c.YAxisLabel("Counts");
    c.DataNull(-1);
    c.MarkerSize(80);
    c.XBaseLog(2);
    c.SetMargins(true);
    c.XAxisRightMargin(120);
    c.ZoomYSplit(30);
    c.ZoomXType(ZoomXTypes::ZoomXLeft);
    const std::vector<std::string> before = Settings(c);

    const std::string path = TempFile("settings.txt");
    PropertyTextFile out;
    c.UserControl_WriteProperties(out);
    out.Save(path);
    PropertyTextFile in = PropertyTextFile::Load(path);
    // The file can go at once: the settings below are read from the loaded object.
    std::filesystem::remove(path);

    Recreate();
    control->UserControl_ReadProperties(in);
    EXPECT_EQ(Settings(*control), before);
    EXPECT_EQ(control->axes.YFullMin, -5.0f);
    EXPECT_EQ(control->axes.XFullMax, 250.0f);
    // The logarithm is not among the saved settings, so it has to be worked out again from the
    // base that was read.
    EXPECT_NEAR(control->axes.XBaseLn, std::log(2.0), 1e-6);
    // Of all the settings read, only the surface font notifies the container. The names from the
    // writes above are gone because Recreate starts with an empty list.
    EXPECT_EQ(changed, std::vector<std::string>{"Font"});
}

TEST_F(Persistence, AnEmptyStoreGivesTheDefaultsWithAnAutomaticFullRange) {
    const std::vector<std::string> fresh = Settings(*control);
    PropertyTextFile empty;
    control->UserControl_ReadProperties(empty);
    std::vector<std::string> read = Settings(*control);
    // The stored defaults of the surface are those of a saved form.
    EXPECT_EQ(control->BorderStyle(), 1);
    EXPECT_EQ(control->BackStyle(), 1);
    // BorderStyle is the setting that differs: 1 from an empty store, 0 in a new instance. Both
    // style entries are levelled out so that the other 40 can be compared in one step.
    read[4] = fresh[4];
    read[5] = fresh[5];
    EXPECT_EQ(read, fresh);
    for (float v : {control->axes.XFullMin, control->axes.XFullMax, control->axes.YFullMin, control->axes.YFullMax})
        EXPECT_EQ(v, -99999.0f);
    // With no font stored, the title uses the site's ambient font object itself, not a copy of it.
    EXPECT_EQ(control->TitleFont(), site.AmbientFont());
}

TEST_F(Persistence, SavedValuesAreReadAsStoredWithTheBaseFallback) {
    struct Case { const char* name; Variant value; std::function<bool(const ControlCore&)> check; };
    // Names match in any letter case. A cutoff is taken as stored: 250 stays 250, where a property
    // write at base 10 would make it 100. A base of 0, below 0 or not numeric becomes 10, and its
    // logarithm follows. Numeric text such as "2" or "40" is converted, and an Integer of -1
    // counts as true.
    const Case cases[] = {
        {"xAxisType", Variant::Long(1), [](auto& c) { return c.XAxisType() == 1; }},
        {"XAXISTYPE", Variant::Long(1), [](auto& c) { return c.XAxisType() == 1; }},
        {"XAxisCutoff", Variant::Single(0.3f), [](auto& c) { return c.XAxisCutoff() == 0.3f; }},
        {"YAxisCutoff", Variant::Single(250), [](auto& c) { return c.YAxisCutoff() == 250; }},
        {"XBaseLog", Variant::Single(0), [](auto& c) { return c.XBaseLog() == 10 && std::fabs(c.axes.XBaseLn - std::log(10.0)) < 1e-6; }},
        {"YBaseLog", Variant::Single(-5), [](auto& c) { return c.YBaseLog() == 10; }},
        // A base that is no number follows the base's own rule and reading goes on.
        {"XBaseLog", Variant("ten"), [](auto& c) { return c.XBaseLog() == 10 && std::fabs(c.axes.XBaseLn - std::log(10.0)) < 1e-6; }},
        {"YBaseLog", Variant(""), [](auto& c) { return c.YBaseLog() == 10 && c.MarkerSize() == 35; }},
        {"YBaseLog", Variant("2"), [](auto& c) { return c.YBaseLog() == 2; }},
        {"DoZoom", Variant::Boolean(true), [](auto& c) { return c.DoZoom(); }},
        {"PlotPoints", Variant::Integer(-1), [](auto& c) { return c.PlotPoints(); }},
        {"MarkerSize", Variant("40"), [](auto& c) { return c.MarkerSize() == 40; }},
    };
    for (const Case& k : cases) {
        // Each case stores a single setting and reads it into a new instance, so the rest come
        // from defaults and not from the case before.
        Recreate();
        PropertyTextFile bag;
        bag.WriteProperty(k.name, k.value, std::nullopt);
        control->UserControl_ReadProperties(bag);
        EXPECT_TRUE(k.check(*control)) << k.name;
    }
}

TEST_F(Persistence, ReadingSetsTheZoomMenuCheckMark) {
    // True comes first and the control is kept, so the second pass shows that reading also takes
    // an existing check mark away.
    for (bool zoom : {true, false}) {
        PropertyTextFile bag;
        bag.WriteProperty("DoZoom", Variant::Boolean(zoom), std::nullopt);
        control->UserControl_ReadProperties(bag);
        EXPECT_EQ(site.menuItem(platform::MenuId::mnuZoom).Checked(), zoom);
    }
}

TEST_F(Persistence, AnUnreadableValueStopsReadingThere) {
    PropertyTextFile bag;
    bag.WriteProperty("DataNull", Variant::Single(-5), std::nullopt);
    // Text that is not a number. DataNull is read before this setting and keeps its new value;
    // XBaseLog comes after it and is never reached, so it stays at 10. What has been read is not
    // undone.
    bag.WriteProperty("MarkerSize", Variant("big"), std::nullopt);
    bag.WriteProperty("XBaseLog", Variant::Single(2), std::nullopt);
    EXPECT_EQ(ErrorOf([&] { control->UserControl_ReadProperties(bag); }), ErrorNumber::TypeMismatch);
    EXPECT_EQ(control->DataNull(), -5.0f);
    EXPECT_EQ(control->MarkerSize(), 35);
    EXPECT_EQ(control->XBaseLog(), 10.0f);
}

TEST_F(Persistence, ABaseThatIsNoNumberDoesNotStopTheRowsAfterIt) {
    PropertyTextFile bag;
    bag.WriteProperty("XBaseLog", Variant("ten"), std::nullopt);
    bag.WriteProperty("YBaseLog", Variant::Single(2), std::nullopt);
    bag.WriteProperty("ZoomYType", Variant::Long(2), std::nullopt);
    // Called without ErrorOf, so an error here would fail the test. In contrast to MarkerSize, a
    // base has a fallback and reading goes on to the settings behind it.
    control->UserControl_ReadProperties(bag);
    EXPECT_EQ(control->XBaseLog(), 10.0f);
    EXPECT_EQ(control->YBaseLog(), 2.0f);
    EXPECT_EQ(control->ZoomYType(), 2);
}

TEST_F(Persistence, SavingStoresTheViewRangeAsShownAndChangesNothing) {
    control->XAxisMin(0);
    control->XAxisMax(100);
    // Set directly in the fields, because a write through XAxisMin would change the full range as
    // well. The view is now 20 to 40 within a full range of 0 to 100.
    control->axes.XViewMin = 20;  // as after a zoom
    control->axes.XViewMax = 40;
    // Drops the names from the two range writes, so that the last check sees only what saving
    // does.
    changed.clear();
    PropertyTextFile bag;
    control->UserControl_WriteProperties(bag);
    // What is saved is the view. An instance that reads this back gets 20 to 40 as its full range
    // too.
    EXPECT_EQ(bag.ReadProperty("XAxisMin", Variant()), Variant::Single(20));
    EXPECT_EQ(bag.ReadProperty("XAxisMax", Variant()), Variant::Single(40));
    EXPECT_EQ(control->axes.XFullMax, 100.0f);
    EXPECT_TRUE(changed.empty());
}
