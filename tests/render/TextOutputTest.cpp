// Texts as the device receives them: the font made for each text (face and
// size of TitleFont, the weight set by the caller, the rotation), the
// baseline alignment and the mapped position; and the axis label placement.
#include <gmock/gmock.h>

#include <cmath>

#include "RenderFixture.h"

namespace DuzezEvivaDiroduv::testing_render {
namespace {

using ::testing::ElementsAre;

// Fills in the parts of FontSpec that DeviceText takes over unchanged, so that the logged font is
// known in full. Face and size come from TitleFont instead.
class TextOutput : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // The fixed fields as a drawing sets them.
        platform::LogFont& f = control->dev.FontSpec;
        f.charSet = 0;
        f.outPrecision = 7;
        f.quality = 2;
        f.pitchAndFamily = 2;
        f.weight = 700;
        control->cfg.TitleFont = platform::MakeFont({.Name = "Courier New", .Size = 12});
    }
};

TEST_F(TextOutput, MakesTheFontSelectsItAlignsTheBaselineAndWrites) {
    // The whole sequence is checked because its order matters: the second SelectObject comes
    // before DeleteObject, since GDI does not allow a font to be deleted while a context has it
    // selected. The height is 12 points at 96 pixels per inch, 12 * 96 / 72 = 16, negative because
    // GDI then takes it as character height, not cell height.
    control->DeviceText(0, 150, 300, "Title");
    EXPECT_THAT(Ops(), ElementsAre("CreateFontIndirectA height=-16 width=0 escapement=0 orientation=0 "
                                   "weight=700 face=Courier New italic=0 underline=0 strikeOut=0 "
                                   "charSet=0 outPrecision=7 clipPrecision=0 quality=2 pitchAndFamily=2",
                                   "SelectObject object=font", "SetTextAlign align=24",
                                   "TextOutA x=150 y=300 text=Title", "SelectObject object=font",
                                   "DeleteObject object=font"));
}

TEST_F(TextOutput, EscapementAndHeightFollowAngleDeviceAndScale) {
    struct Case {
        const char* what;
        float angle;
        bool landscape, metafile;
        float outputScale, points;
        int32_t escapement, height;
    };
    // Escapement counts tenths of a degree: 45.25 degrees is 452.5, a tie that goes to the even
    // 452. Landscape takes 900 off, so text reading upwards comes out at 0. Heights are points
    // times OutputScale times units per inch over 72. With 96 units, 12 * 2.5 points give 40; the
    // metafile cases fit 300 units, where 10 points give 41.67, rounded to 42, and 9 * 2 points
    // give 75.
    const Case cases[] = {
        {"upright", 0, false, false, 1, 12, 0, -16},
        {"reads upwards", 90, false, false, 1, 12, 900, -16},
        {"half a tenth to even", 45.25f, false, false, 1, 12, 452, -16},
        {"landscape turns with the page", 0, true, false, 1, 12, -900, -16},
        {"landscape upwards", 90, true, false, 1, 12, 0, -16},
        {"metafile units", 0, false, true, 1, 10, 0, -42},
        {"enlarged output", 0, false, false, 2.5f, 12, 0, -40},
        {"enlarged metafile", 0, false, true, 2, 9, 0, -75},
    };
    for (const Case& c : cases) {
        control->dev.DeviceLandscape = c.landscape;
        control->dev.LandscapeSpan = 1000;
        control->dev.MetafileMode = c.metafile;
        control->dev.OutputScale = c.outputScale;
        control->cfg.TitleFont->Size = c.points;
        // Without this, a case that made no font would be checked against the font of the case
        // before.
        recorder.ClearLog();
        control->DeviceText(c.angle, 10, 20, "t");
        const auto& font = Last("CreateFontIndirectA");
        EXPECT_EQ(font.Int("escapement"), c.escapement) << c.what;
        EXPECT_EQ(font.Int("height"), c.height) << c.what;
    }
}

TEST_F(TextOutput, FollowsTheTitleFontAsItChanges) {
    control->dev.FontSpec.weight = 400;
    control->DeviceText(0, 0, 0, "a");
    // The font object is changed in place and no other call announces it, so DeviceText has to
    // read TitleFont anew for each text. At 24 points the height becomes 24 * 96 / 72 = 32.
    control->cfg.TitleFont->Name = "Times New Roman";
    control->cfg.TitleFont->Size = 24;
    control->DeviceText(0, 0, 0, "b");
    EXPECT_THAT(Ops({"CreateFontIndirectA"}),
                ElementsAre(::testing::HasSubstr("height=-16 width=0 escapement=0 orientation=0 weight=400 face=Courier New "),
                            ::testing::HasSubstr("height=-32 width=0 escapement=0 orientation=0 weight=400 face=Times New Roman ")));
}

TEST_F(TextOutput, SizeFollowsTheDrawingSurfaceNotTheContextDrawnOn) {
    // A replay onto a host's fine-grained context keeps the surface's font size.
    platform::RecordingDeviceContext fine(600);
    const platform::DcHandle h = platform::DeviceContextRegistry::RegisterHost(&fine);
    control->SetDrawDC(h);
    control->DeviceText(0, 0, 0, "f");
    // The registry was given the address of a local object, so the entry is removed before that
    // object goes. The log belongs to the object and can still be read below.
    platform::DeviceContextRegistry::Unregister(h);
    ASSERT_FALSE(fine.Log().empty());
    // Creating the font is the first operation of a text.
    EXPECT_EQ(fine.Log().front().Int("height"), -16);
}

TEST_F(TextOutput, LandscapePositionIsRotatedWithThePage) {
    control->dev.DeviceLandscape = true;
    control->dev.LandscapeSpan = 100;
    control->dev.DeviceScale = 2;
    control->DeviceText(0, 10, 30, "p");
    // In landscape, x comes from the span less the drawing's y, and y from the drawing's x, both
    // then scaled: (100 - 30) * 2 = 140 and 10 * 2 = 20.
    EXPECT_EQ(OpText(Last("TextOutA")), "TextOutA x=140 y=20 text=p");
}

TEST_F(TextOutput, AxisLabelsAreCentredOnThePlot) {
    ControlCore& c = *control;
    c.geo.PlotRect = Quad{0, 1000, 3000, 400, 2400};
    c.axes.XAxisLabel = "Time (s)";
    c.axes.YAxisLabel = "Level";
    const double wx = site.TextWidth("Time (s)"), hx = site.TextHeight("Time (s)");
    const double wy = site.TextWidth("Level"), hy = site.TextHeight("Level");
    const double pictureHeight = site.Picture(platform::PictureId::Picture_graph).Height();

    // The first argument picks the axis, nonzero for X, and the second is the text angle.
    c.DrawAxisLabels(1, 0);
    const auto& x = Last("TextOutA");
    EXPECT_EQ(x.Str("text"), "Time (s)");
    // The plot's middle is (1000 + 3000) / 2 = 2000. The label starts half its width to the left
    // of that, with the measured width enlarged by 1.15.
    EXPECT_EQ(x.Int("x"), std::lround(2000 - 1.15 * wx / 2));
    EXPECT_NEAR(x.Int("y"), pictureHeight - site.TwipsPerPixelY() - hx / 2, 0.5);
    EXPECT_EQ(Last("CreateFontIndirectA").Int("escapement"), 0);

    c.DrawAxisLabels(0, 90);
    const auto& y = Last("TextOutA");
    EXPECT_EQ(y.Str("text"), "Level");
    EXPECT_NEAR(y.Int("x"), hy, 0.5);
    // Text at 90 degrees runs upwards from its start, and y grows downwards, so the label starts
    // below the plot's middle of 1400 by half its enlarged width.
    EXPECT_NEAR(y.Int("y"), (400 + 2400 + 1.15 * wy) / 2, 0.5);
    EXPECT_EQ(Last("CreateFontIndirectA").Int("escapement"), 900);
}

}  // namespace
}  // namespace DuzezEvivaDiroduv::testing_render
