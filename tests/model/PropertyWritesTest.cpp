// Property writes as a host sees them: the value read back, the change
// notification the container receives, and the checks some writes make.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "support/ControlFixture.h"
#include "support/DataTable.h"

using namespace DuzezEvivaDiroduv;
using testdata::ErrorOf;

using PropertyWrites = ControlFixture;

namespace {
// The name does double duty: it is the notification expected from the write and the label of a
// failed check, so it has to be spelled exactly as the control reports it.
struct WriteCase {
    const char* name;
    std::function<void(ControlCore&)> write;
    std::function<bool(const ControlCore&)> readsBack;
};
}  // namespace

TEST_F(PropertyWrites, StoreTheValueAndNotifyTheContainerByName) {
    // The values differ from what a new instance reads, for example 60 against 35 for MarkerSize,
    // so a write that did nothing would be noticed. Some enumerators are compared with plain
    // numbers, which pins their values: Bar and ZoomXRight are 2, ZoomYTop is 0. Properties that
    // adjust or refuse values have tests of their own below.
    const WriteCase cases[] = {
        {"BackColor", [](ControlCore& c) { c.BackColor(0x00FF00); }, [](auto& c) { return c.BackColor() == 0x00FF00; }},
        {"ForeColor", [](ControlCore& c) { c.ForeColor(255); }, [](auto& c) { return c.ForeColor() == 255; }},
        {"Enabled", [](ControlCore& c) { c.Enabled(false); }, [](auto& c) { return !c.Enabled(); }},
        {"BorderStyle", [](ControlCore& c) { c.BorderStyle(1); }, [](auto& c) { return c.BorderStyle() == 1; }},
        {"BackStyle", [](ControlCore& c) { c.BackStyle(0); }, [](auto& c) { return c.BackStyle() == 0; }},
        {"ChartType", [](ControlCore& c) { c.ChartType(ChartTypes::Bar); }, [](auto& c) { return c.ChartType() == 2; }},
        {"Title", [](ControlCore& c) { c.Title("Spectrum"); }, [](auto& c) { return c.Title() == "Spectrum"; }},
        {"PlotPoints", [](ControlCore& c) { c.PlotPoints(true); }, [](auto& c) { return c.PlotPoints(); }},
        {"DisplayLegend", [](ControlCore& c) { c.DisplayLegend(true); }, [](auto& c) { return c.DisplayLegend(); }},
        {"DisplayAxes", [](ControlCore& c) { c.DisplayAxes(false); }, [](auto& c) { return !c.DisplayAxes(); }},
        {"SetMargins", [](ControlCore& c) { c.SetMargins(true); }, [](auto& c) { return c.SetMargins(); }},
        {"MarkerSize", [](ControlCore& c) { c.MarkerSize(60); }, [](auto& c) { return c.MarkerSize() == 60; }},
        {"DataNull", [](ControlCore& c) { c.DataNull(0); }, [](auto& c) { return c.DataNull() == 0; }},
        {"XAxisType", [](ControlCore& c) { c.XAxisType(1); }, [](auto& c) { return c.XAxisType() == 1; }},
        {"YAxisType", [](ControlCore& c) { c.YAxisType(1); }, [](auto& c) { return c.YAxisType() == 1; }},
        {"XTickInterval", [](ControlCore& c) { c.XTickInterval(2.5f); }, [](auto& c) { return c.XTickInterval() == 2.5f; }},
        {"YTickInterval", [](ControlCore& c) { c.YTickInterval(0.2f); }, [](auto& c) { return c.YTickInterval() == 0.2f; }},
        {"XAxisLabel", [](ControlCore& c) { c.XAxisLabel("Time"); }, [](auto& c) { return c.XAxisLabel() == "Time"; }},
        {"YAxisLabel", [](ControlCore& c) { c.YAxisLabel("Volts"); }, [](auto& c) { return c.YAxisLabel() == "Volts"; }},
        {"XAxisLeftMargin", [](ControlCore& c) { c.XAxisLeftMargin(3); }, [](auto& c) { return c.XAxisLeftMargin() == 3; }},
        {"XAxisRightMargin", [](ControlCore& c) { c.XAxisRightMargin(4); }, [](auto& c) { return c.XAxisRightMargin() == 4; }},
        {"YAxisTopMargin", [](ControlCore& c) { c.YAxisTopMargin(5); }, [](auto& c) { return c.YAxisTopMargin() == 5; }},
        {"YAxisBottomMargin", [](ControlCore& c) { c.YAxisBottomMargin(6); }, [](auto& c) { return c.YAxisBottomMargin() == 6; }},
        {"ZoomXSplit", [](ControlCore& c) { c.ZoomXSplit(30); }, [](auto& c) { return c.ZoomXSplit() == 30; }},
        {"ZoomXSplitLeft", [](ControlCore& c) { c.ZoomXSplitLeft(1); }, [](auto& c) { return c.ZoomXSplitLeft() == 1; }},
        {"ZoomXSplitRight", [](ControlCore& c) { c.ZoomXSplitRight(2); }, [](auto& c) { return c.ZoomXSplitRight() == 2; }},
        {"ZoomXType", [](ControlCore& c) { c.ZoomXType(ZoomXTypes::ZoomXRight); }, [](auto& c) { return c.ZoomXType() == 2; }},
        {"ZoomYSplit", [](ControlCore& c) { c.ZoomYSplit(40); }, [](auto& c) { return c.ZoomYSplit() == 40; }},
        {"ZoomYSplitTop", [](ControlCore& c) { c.ZoomYSplitTop(3); }, [](auto& c) { return c.ZoomYSplitTop() == 3; }},
        {"ZoomYSplitBottom", [](ControlCore& c) { c.ZoomYSplitBottom(4); }, [](auto& c) { return c.ZoomYSplitBottom() == 4; }},
        {"ZoomYType", [](ControlCore& c) { c.ZoomYType(ZoomYTypes::ZoomYTop); }, [](auto& c) { return c.ZoomYType() == 0; }},
    };
    for (const WriteCase& k : cases) {
        // All cases share one control, so the list is emptied before each write.
        changed.clear();
        k.write(*control);
        EXPECT_TRUE(k.readsBack(*control)) << k.name;
        // Comparing the whole list also catches a second notification or one under another name.
        EXPECT_EQ(changed, std::vector<std::string>{k.name}) << k.name;
    }
}

TEST_F(PropertyWrites, AxisRangeWritesSetViewAndFullRange) {
    control->XAxisMin(5);
    control->XAxisMax(50);
    control->YAxisMin(-2);
    control->YAxisMax(8);
    EXPECT_EQ(control->XAxisMin(), 5.0f);
    EXPECT_EQ(control->XAxisMax(), 50.0f);
    EXPECT_EQ(control->YAxisMin(), -2.0f);
    EXPECT_EQ(control->YAxisMax(), 8.0f);
    // Each write goes to two places, the view that the getter returns and the full range kept in
    // axes. Zooming narrows only the view, so the two must agree after a write.
    EXPECT_EQ(control->axes.XFullMin, 5.0f);
    EXPECT_EQ(control->axes.XFullMax, 50.0f);
    EXPECT_EQ(control->axes.YFullMin, -2.0f);
    EXPECT_EQ(control->axes.YFullMax, 8.0f);
    EXPECT_EQ(changed, (std::vector<std::string>{"XAxisMin", "XAxisMax", "YAxisMin", "YAxisMax"}));
}

TEST_F(PropertyWrites, CutoffBecomesThePowerOfTheBaseBelowIt) {
    struct Case { float base, value, cutoff; };
    // At base 10, 250 lies between 100 and 1000 and becomes 100, and 0.05 becomes 0.01. The result
    // does not go below 1e-6, which is why 1e-7 is raised. Zero, negative values and NAN give 1.
    // The exact power 1000 must stay 1000, although a quotient of logarithms can come out just
    // below 3. At base 2, 5 becomes 4 and 0.3 becomes 0.25.
    for (Case k : {Case{10, 250, 100}, {10, 5, 1}, {10, 0.05f, 0.01f}, {10, 1e-7f, 1e-6f}, {10, 2e-6f, 1e-6f},
                   {10, 0, 1}, {10, -3, 1}, {10, NAN, 1}, {10, 1000, 1000}, {2, 5, 4}, {2, 0.3f, 0.25f}}) {
        // The base has to be set first, since the cutoff is worked out from it at the moment of
        // the write.
        control->XBaseLog(k.base);
        control->YBaseLog(k.base);
        // Removes the notifications of the base writes; only those of the cutoffs are of interest.
        changed.clear();
        control->XAxisCutoff(k.value);
        control->YAxisCutoff(k.value);
        // Compared with a small tolerance, because the power is calculated and need not hit the
        // decimal constant exactly.
        EXPECT_FLOAT_EQ(control->XAxisCutoff(), k.cutoff) << k.base << " " << k.value;
        EXPECT_FLOAT_EQ(control->YAxisCutoff(), k.cutoff) << k.base << " " << k.value;
        EXPECT_EQ(changed, (std::vector<std::string>{"XAxisCutoff", "YAxisCutoff"}));
    }
}

TEST_F(PropertyWrites, CutoffWithBaseOneFailsWithDivisionByZero) {
    // Accepted as a base, being greater than 0, but its logarithm is 0, and finding the exponent
    // of a cutoff divides by that logarithm.
    control->XBaseLog(1);
    changed.clear();
    EXPECT_EQ(ErrorOf([&] { control->XAxisCutoff(50); }), ErrorNumber::DivisionByZero);
    // The error comes before anything is stored or notified, so the old cutoff stays.
    EXPECT_EQ(control->XAxisCutoff(), 1.0f);
    EXPECT_TRUE(changed.empty());
}

TEST_F(PropertyWrites, BaseOfZeroOrLessIsIgnoredWithoutNotification) {
    // NAN needs its own case: it compares false with everything, so a check for "zero or less"
    // alone would let it pass.
    for (float bad : {0.0f, -2.0f, NAN}) {
        changed.clear();
        control->XBaseLog(bad);
        control->YBaseLog(bad);
        EXPECT_EQ(control->XBaseLog(), 10.0f);
        EXPECT_EQ(control->YBaseLog(), 10.0f);
        EXPECT_TRUE(changed.empty()) << bad;
    }
    // An accepted base shows that the refusals above have not blocked the property.
    control->XBaseLog(2);
    control->YBaseLog(2);
    EXPECT_EQ(control->XBaseLog(), 2.0f);
    // This is ln 2. The logarithm is kept beside the base and has to change together with it.
    EXPECT_NEAR(control->axes.XBaseLn, 0.693147, 1e-6);
    EXPECT_NEAR(control->axes.YBaseLn, 0.693147, 1e-6);
    EXPECT_EQ(changed, (std::vector<std::string>{"XBaseLog", "YBaseLog"}));
}

TEST_F(PropertyWrites, SixteenBitStylesRefuseWiderValuesAndChangeNothing) {
    // A 16-bit number runs from -32768 to 32767, so these values lie beyond either end.
    for (int32_t bad : {40000, -40000}) {
        EXPECT_EQ(ErrorOf([&] { control->BorderStyle(bad); }), ErrorNumber::Overflow);
        EXPECT_EQ(ErrorOf([&] { control->BackStyle(bad); }), ErrorNumber::Overflow);
    }
    // Still the values of a new instance: the range is checked before the property is touched.
    EXPECT_EQ(control->BorderStyle(), 0);
    EXPECT_EQ(control->BackStyle(), 1);
    EXPECT_TRUE(changed.empty());
}

TEST_F(PropertyWrites, FontsAreHeldByReferenceAndIndependent) {
    auto title = platform::MakeFont({.Name = "Times New Roman", .Size = 14});
    auto surface = platform::MakeFont({.Name = "Arial", .Size = 9});
    control->TitleFont(title);
    control->Font(surface);
    // Changed through the caller's own pointer after the assignment. The property shows the new
    // size because it holds the same object, and the surface font keeps its size of 9.
    title->Size = 20;
    EXPECT_EQ(control->TitleFont()->Size, 20.0f);
    EXPECT_EQ(control->Font(), surface);
    EXPECT_EQ(control->Font()->Size, 9.0f);
    // Two names for two assignments; changing the size inside a font is not reported to the
    // container.
    EXPECT_EQ(changed, (std::vector<std::string>{"TitleFont", "Font"}));

    // A null font is refused with an error, and the font set before remains in use.
    EXPECT_EQ(ErrorOf([&] { control->Font(nullptr); }), ErrorNumber::ObjectNotSet);
    EXPECT_EQ(control->Font(), surface);
}

TEST_F(PropertyWrites, DoNotRedrawThePicture) {
    auto& picture = site.pictureBox(platform::PictureId::Picture_graph).image();
    // A copy, since the reference follows the picture box and would compare equal to itself after
    // a redraw.
    const QImage before = picture.copy();
    control->BackColor(0x0000FF);
    control->ChartType(ChartTypes::Line);
    control->Title("Changed");
    control->XAxisMin(3);
    // No Refresh was called, so the picture must be the same in every pixel; a write alone only
    // changes the stored settings.
    EXPECT_EQ(site.pictureBox(platform::PictureId::Picture_graph).image(), before);
}
