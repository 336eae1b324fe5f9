// A new control on the container: its constituent controls laid out and
// its prompts and notifications reaching the fixture's recorders.
#include <gtest/gtest.h>

#include "support/ControlFixture.h"

namespace DuzezEvivaDiroduv {
namespace {

using platform::PictureId;
using platform::ScrollId;

using ControlOnContainerTest = ControlFixture;

TEST_F(ControlOnContainerTest, NewControlFillsTheContainerWithItsDrawingSurface) {
    auto& graph = site.Picture(PictureId::Picture_graph);
    // By design the picture is 4560 by 3120 twips with strips of 195 beside and below it. Here it
    // covers the whole control: 4560 + 195 = 4755 and 3120 + 195 = 3315, with the bars and the
    // reset button hidden.
    EXPECT_EQ(graph.Width(), 4755.0f);
    EXPECT_EQ(graph.Height(), 3315.0f);
    for (auto id : {ScrollId::HScroll_zoom, ScrollId::HScroll_pan, ScrollId::VScroll_zoom, ScrollId::VScroll_pan})
        EXPECT_FALSE(site.Scroll(id).Visible());
    EXPECT_FALSE(site.ResetButton().Visible());
}

TEST_F(ControlOnContainerTest, RecreateGivesANewInstanceOfThatSize) {
    // The colour is changed first, so finding white afterwards proves a new instance and not the
    // old one resized.
    site.Picture(PictureId::Picture_graph).SetBackColor(255);
    Recreate(3000, 1500);
    EXPECT_EQ(site.Width(), 3000.0f);
    EXPECT_EQ(site.Picture(PictureId::Picture_graph).Width(), 3000.0f);
    EXPECT_EQ(site.Picture(PictureId::Picture_graph).BackColor(), 0xFFFFFF);
}

TEST_F(ControlOnContainerTest, UserInputReachesTheHostAsEvents) {
    site.userKey(platform::SurfaceId::Picture_graph, "KeyDown", 65, 1);
    site.userMouse(platform::SurfaceId::UserControl, "Click", 1, 0, 0, 0);
    // The recorder lists events in the order raised; the click's button and coordinates do not
    // appear in its entry.
    EXPECT_EQ(events.names, (std::vector<std::string>{"KeyDown 65 1", "Click"}));
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
