// The constituent controls as designed, and the surface's size in twips.
#include <gtest/gtest.h>

#include "SiteFixture.h"

namespace DuzezEvivaDiroduv {
namespace {

using platform::ConstituentControl;

// One row of the design table, in twips relative to the control's top left corner.
struct DesignedRect {
    const char* name;
    float left, top, width, height;
};

// Any name not tested here gives the reset button, which is how "Command_reset" is found. A new
// control in the table needs its own line, or it would be compared with that button.
ConstituentControl& ByName(qt::QtControlSite& site, const std::string& name) {
    using platform::PictureId;
    using platform::ScrollId;
    if (name == "Picture_graph") return site.Picture(PictureId::Picture_graph);
    if (name == "Picture_x_location") return site.Picture(PictureId::Picture_x_location);
    if (name == "Picture_y_location") return site.Picture(PictureId::Picture_y_location);
    if (name == "HScroll_zoom") return site.Scroll(ScrollId::HScroll_zoom);
    if (name == "HScroll_pan") return site.Scroll(ScrollId::HScroll_pan);
    if (name == "VScroll_zoom") return site.Scroll(ScrollId::VScroll_zoom);
    if (name == "VScroll_pan") return site.Scroll(ScrollId::VScroll_pan);
    return site.ResetButton();
}

// The interface and the widget are separate bases of the same object, so a dynamic_cast crosses
// between them. It throws std::bad_cast if the control is not a widget.
QWidget& WidgetOf(ConstituentControl& c) { return dynamic_cast<QWidget&>(c); }

using LayoutTest = SiteFixture;

TEST_F(LayoutTest, ConstituentControlsStartAsDesigned) {
    // The numbers are not a seamless grid. HScroll_pan ends at 1520 + 1520 = 3040, yet
    // Picture_x_location starts at 3030; on the right side 2080 and 2070 overlap in the same way.
    const DesignedRect design[] = {
        {"Picture_graph", 0, 0, 4560, 3120},      {"HScroll_zoom", 0, 3120, 1520, 195},
        {"HScroll_pan", 1520, 3120, 1520, 195},   {"Picture_x_location", 3030, 3120, 1520, 195},
        {"VScroll_zoom", 4560, 0, 195, 1040},     {"VScroll_pan", 4560, 1040, 195, 1040},
        {"Picture_y_location", 4560, 2070, 195, 1040}, {"Command_reset", 4560, 3120, 195, 195},
    };
    for (const DesignedRect& d : design) {
        SCOPED_TRACE(d.name);
        ConstituentControl& c = ByName(site, d.name);
        EXPECT_EQ(c.Left(), d.left);
        EXPECT_EQ(c.Top(), d.top);
        EXPECT_EQ(c.Width(), d.width);
        EXPECT_EQ(c.Height(), d.height);
        EXPECT_TRUE(c.Visible());
        // On the screen: whole pixels of 15 twips.
        const QRect g = WidgetOf(c).geometry();
        // Position and size are each rounded on their own: a width of 1520 is 101.33 pixels and
        // becomes 101, and a left edge of 3030 becomes 202.
        EXPECT_EQ(g, QRect(qRound(d.left / 15), qRound(d.top / 15), qRound(d.width / 15),
                           qRound(d.height / 15)));
    }
    EXPECT_EQ(site.ResetButton().Caption(), ".");
    for (auto id : {platform::ScrollId::HScroll_zoom, platform::ScrollId::VScroll_pan}) {
        EXPECT_EQ(site.Scroll(id).Min(), -1);
        EXPECT_EQ(site.Scroll(id).Max(), 1);
        EXPECT_EQ(site.Scroll(id).Value(), 0);
    }
}

TEST_F(LayoutTest, SurfaceHasTheNewInstanceSettings) {
    EXPECT_EQ(site.TwipsPerPixelX(), 15.0f);
    EXPECT_EQ(site.TwipsPerPixelY(), 15.0f);
    EXPECT_EQ(site.Width(), 4755.0f);
    EXPECT_EQ(site.Height(), 3315.0f);
    EXPECT_EQ(site.ScaleWidth(), 4755.0f);
    // 4755 / 15 = 317 and 3315 / 15 = 221.
    EXPECT_EQ(site.widget()->size(), QSize(317, 221));
    EXPECT_EQ(site.BorderStyle(), 0);
    EXPECT_EQ(site.BackStyle(), 1);
    // With the top bit set, these values would be negative in a signed 32-bit type, so they are
    // compared as unsigned.
    EXPECT_EQ(static_cast<uint32_t>(site.BackColor()), 0x8000000Fu);
    EXPECT_EQ(static_cast<uint32_t>(site.ForeColor()), 0x80000012u);
    EXPECT_TRUE(site.Enabled());
    EXPECT_EQ(site.Picture(platform::PictureId::Picture_graph).BackColor(), 0xFFFFFF);

    const char* captions[] = {"&Copy", "&Print", "&EMF", "&Zoom"};
    const char* names[] = {"mnuCopy", "mnuPrint", "mnuEMF", "mnuZoom"};
    for (int i = 0; i < 4; ++i) {
        // The loop index is cast to the menu id, so both arrays must stay in the order of the ids'
        // values.
        auto& item = site.Item(static_cast<platform::MenuId>(i));
        EXPECT_EQ(item.Caption(), captions[i]);
        EXPECT_EQ(item.Name(), names[i]);
        EXPECT_FALSE(item.Checked());
    }
}

TEST_F(LayoutTest, BorderTakesOnePixelEachSide) {
    site.SetBorderStyle(1);
    EXPECT_EQ(site.Width(), 4755.0f);
    // The border comes off the inside only: 4755 - 2 * 15 = 4725 and 3315 - 2 * 15 = 3285, while
    // the outer width stays.
    EXPECT_EQ(site.ScaleWidth(), 4725.0f);
    EXPECT_EQ(site.ScaleHeight(), 3285.0f);
    EXPECT_THROW(site.SetBorderStyle(2), RuntimeError);
}

TEST_F(LayoutTest, ResizeSetsTheSizeAndRaisesResizeOnce) {
    site.resizeControl(6000, 4500);
    EXPECT_EQ(site.Width(), 6000.0f);
    EXPECT_EQ(site.ScaleHeight(), 4500.0f);
    EXPECT_EQ(site.widget()->size(), QSize(400, 300));
    // Width and height change together and must raise one event, not one for each.
    EXPECT_EQ(handlers.calls, std::vector<std::string>{"Resize"});
}

TEST_F(LayoutTest, SizesKeepTheirTwipsAndRefuseNegativeValues) {
    auto& pan = site.Scroll(platform::ScrollId::HScroll_pan);
    // This is about 67.56 pixels. Reading it back unchanged shows that the twips are stored apart
    // from the rounded widget size.
    pan.SetWidth(1013.3333f);
    EXPECT_EQ(pan.Width(), 1013.3333f);
    try {
        pan.SetWidth(-1);
        FAIL() << "a negative width was accepted";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), 380);
    }
    // A refused width leaves the earlier one in place.
    EXPECT_EQ(pan.Width(), 1013.3333f);
    pan.SetVisible(false);
    EXPECT_FALSE(pan.Visible());
    // isHidden reports an explicit hide even while the parent window is not shown; isVisible would
    // be false in both cases.
    EXPECT_TRUE(WidgetOf(pan).isHidden());
}

TEST_F(LayoutTest, ResetRestoresTheDesign) {
    auto& graph = site.Picture(platform::PictureId::Picture_graph);
    graph.SetWidth(100);
    graph.SetBackColor(255);
    site.Item(platform::MenuId::mnuZoom).SetChecked(true);
    site.Scroll(platform::ScrollId::VScroll_zoom).SetVisible(false);
    // With the handlers detached, the size change in reset reaches nobody. The empty list at the
    // end also covers the settings made before this line, which must raise no event.
    site.SetHandlers(nullptr);
    site.reset(3000, 2000);
    // The picture returns to its designed width although the control is now 3000 wide: reset
    // restores the design and does not fit it to the new size.
    EXPECT_EQ(graph.Width(), 4560.0f);
    EXPECT_EQ(graph.BackColor(), 0xFFFFFF);
    EXPECT_FALSE(site.Item(platform::MenuId::mnuZoom).Checked());
    EXPECT_TRUE(site.Scroll(platform::ScrollId::VScroll_zoom).Visible());
    EXPECT_EQ(site.Width(), 3000.0f);
    EXPECT_TRUE(handlers.calls.empty());
}

TEST_F(LayoutTest, TextIsMeasuredInTheSurfaceFont) {
    const float w1 = site.TextWidth("W");
    const float w2 = site.TextWidth("WW");
    EXPECT_GT(w1, 0);
    // Widths are whole pixels, so two letters may differ from twice one letter by up to a pixel,
    // 15 twips.
    EXPECT_NEAR(w2, 2 * w1, 15.0f);
    const float h = site.TextHeight("Ag");
    EXPECT_GT(h, 0);
    // Height grows by whole lines: a text with one line break is exactly twice as high.
    EXPECT_EQ(site.TextHeight("A\nB"), 2 * h);
    EXPECT_EQ(site.TextWidth(""), 0.0f);
    // Whole screen pixels, as the platform measures.
    EXPECT_EQ(std::fmod(w1, 15.0f), 0.0f);

    auto big = platform::MakeFont();
    big->Size = 16;
    site.SetFont(big);
    EXPECT_GT(site.TextHeight("Ag"), 1.6f * h);
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
