// The graphics stream as the host receives it, and the shell: layout of the
// constituent controls, refresh and its guard.
#include <gmock/gmock.h>

#include <QImage>

#include "ChartFixture.h"
#include "QtPictureBox.h"

namespace DuzezEvivaDiroduv::testing_plot {
namespace {

using platform::PictureId;
using platform::ScrollId;

class StreamProperty : public ChartFixture {
protected:
    void SetUp() override {
        ChartFixture::SetUp();
        control->ChartType(Line);
        Register({{1, 0, 1, 2, 3}, {0, 1, 3, 2, 4}});
        control->SetSeriesOptions(1, 1, 255, "Alpha", 2);
        control->DisplayLegend(true);
        control->Title("T");
    }
};

TEST_F(StreamProperty, CountArrayAndRecordsAgree) {
    int32_t n = 0;
    Variant s = control->GraphicsStream(n);
    const VariantArray& a = s.Array();
    EXPECT_EQ(a.UBound(), n);
    EXPECT_TRUE(a.at(0).IsEmpty());
    auto records = ParseStream(s, n);
    size_t total = 0;
    for (const Record& r : records) total += r.fields.size() + 1;
    EXPECT_EQ(total, static_cast<size_t>(n));
    EXPECT_EQ(control->stream.StreamCapacity, n);  // trimmed to the records
    EXPECT_FALSE(control->stream.StreamRecording);

    // Two clipping records: the whole surface, then the plot rectangle.
    auto clips = OfKind(records, 1);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_FLOAT_EQ(clips[0].F(0), 0);
    EXPECT_FLOAT_EQ(clips[1].F(0), control->geo.PlotRect[1]);
    EXPECT_FLOAT_EQ(clips[1].F(3), control->geo.PlotRect[4]);
}

TEST_F(StreamProperty, RepeatedReadsAreEqualAndLeaveTheSurfaceBlank) {
    control->Refresh();
    int32_t n1 = 0, n2 = 0;
    Variant first = control->GraphicsStream(n1);
    Variant second = control->GraphicsStream(n2);
    EXPECT_EQ(n1, n2);
    EXPECT_TRUE(first == second);
    const QImage& image = site.pictureBox(PictureId::Picture_graph).image();
    int marked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFFu) ++marked;
    EXPECT_EQ(marked, 0);
}

TEST_F(StreamProperty, ChartWithoutDataHoldsOnlyTheSurfaceClip) {
    control->Clear();
    auto records = Stream();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, 1);
    EXPECT_TRUE(control->ovl.ChartDrawn);
}

// A drawing that fails part way (a tick step of 0) still gives the host the
// records made before the failure, and no error.
TEST_F(StreamProperty, FailedDrawingGivesWhatWasRecorded) {
    control->YTickInterval(0);
    int32_t n = 0;
    Variant s;
    EXPECT_NO_THROW(s = control->GraphicsStream(n));
    EXPECT_FALSE(control->ovl.ChartDrawn);
    EXPECT_FALSE(control->stream.StreamRecording);
    auto records = ParseStream(s, n);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0].kind, 1);
    EXPECT_THAT(Texts(records), ::testing::Contains("Alpha"));  // the legend came first
    EXPECT_EQ(OfKind(records, 1).size(), 1u);  // the plot rectangle never became the clip
    EXPECT_EQ(control->stream.StreamCount, 0);
}

class Shell : public ChartFixture {};

TEST_F(Shell, LayoutWithAndWithoutZoomControls) {
    struct Box {
        float left, top, width, height;
    };
    auto boxOf = [](const platform::ConstituentControl& c) {
        return std::vector<float>{c.Left(), c.Top(), c.Width(), c.Height()};
    };
    // The designed size with zooming on reproduces the design layout.
    control->cfg.DoZoom = true;
    control->UserControl_Resize();
    EXPECT_EQ(boxOf(site.Picture(PictureId::Picture_graph)), (std::vector<float>{0, 0, 4560, 3120}));
    EXPECT_EQ(boxOf(site.Scroll(ScrollId::HScroll_zoom)), (std::vector<float>{0, 3120, 1520, 195}));
    EXPECT_EQ(boxOf(site.Scroll(ScrollId::HScroll_pan)), (std::vector<float>{1520, 3120, 1520, 195}));
    EXPECT_EQ(boxOf(site.Picture(PictureId::Picture_x_location)), (std::vector<float>{3030, 3120, 1520, 195}));
    EXPECT_EQ(boxOf(site.Scroll(ScrollId::VScroll_zoom)), (std::vector<float>{4560, 0, 195, 1040}));
    EXPECT_EQ(boxOf(site.Scroll(ScrollId::VScroll_pan)), (std::vector<float>{4560, 1040, 195, 1040}));
    EXPECT_EQ(boxOf(site.Picture(PictureId::Picture_y_location)), (std::vector<float>{4560, 2070, 195, 1040}));
    EXPECT_EQ(boxOf(site.ResetButton()), (std::vector<float>{4560, 3120, 195, 195}));
    EXPECT_TRUE(site.Scroll(ScrollId::VScroll_pan).Visible());
    EXPECT_TRUE(site.ResetButton().Visible());
    EXPECT_TRUE(site.Item(platform::MenuId::mnuZoom).Checked());

    control->cfg.DoZoom = false;
    control->UserControl_Resize();
    EXPECT_EQ(boxOf(site.Picture(PictureId::Picture_graph)), (std::vector<float>{0, 0, 4755, 3315}));
    for (ScrollId id : {ScrollId::HScroll_zoom, ScrollId::HScroll_pan, ScrollId::VScroll_zoom, ScrollId::VScroll_pan})
        EXPECT_FALSE(site.Scroll(id).Visible());
    EXPECT_FALSE(site.Picture(PictureId::Picture_x_location).Visible());
    EXPECT_FALSE(site.Picture(PictureId::Picture_y_location).Visible());
    EXPECT_FALSE(site.ResetButton().Visible());
    EXPECT_FALSE(site.Item(platform::MenuId::mnuZoom).Checked());
}

// A control smaller than the reset button leaves the drawing surface empty
// instead of failing on a negative size.
TEST_F(Shell, TinyControlWithZoomControls) {
    Recreate(150, 100);
    control->cfg.DoZoom = true;
    EXPECT_NO_THROW(control->UserControl_Resize());
    EXPECT_EQ(site.Picture(PictureId::Picture_graph).Width(), 0);
    EXPECT_EQ(site.Picture(PictureId::Picture_graph).Height(), 0);
    Register({{1, 0, 1, 2}, {0, 1, 3, 2}});
    EXPECT_NO_THROW(control->Refresh());
    EXPECT_FALSE(control->RefreshBusy);
}

TEST_F(Shell, RefreshDrawsAndIsNotReentered) {
    Register({{1, 0, 1, 2}, {0, 1, 3, 2}});
    control->Refresh();
    EXPECT_TRUE(control->ovl.ChartDrawn);
    EXPECT_FALSE(control->RefreshBusy);
    const QImage before = site.pictureBox(PictureId::Picture_graph).image().copy();

    // While a refresh runs, another one does nothing: the picture stays.
    control->RefreshBusy = true;
    control->Title("Changed");
    control->Refresh();
    EXPECT_TRUE(control->RefreshBusy);
    EXPECT_TRUE(before == site.pictureBox(PictureId::Picture_graph).image());
    control->RefreshBusy = false;

    // Painting never redraws.
    control->UserControl_Paint();
    EXPECT_TRUE(before == site.pictureBox(PictureId::Picture_graph).image());
}

// The constituent controls as designed: scroll bars from -1 to 1, the reset
// button "." in a small bold font, the pop-up menu's four items.
TEST_F(Shell, ConstituentControlsAsDesigned) {
    for (ScrollId id : {ScrollId::HScroll_zoom, ScrollId::HScroll_pan, ScrollId::VScroll_zoom, ScrollId::VScroll_pan}) {
        EXPECT_EQ(site.Scroll(id).Min(), -1);
        EXPECT_EQ(site.Scroll(id).Max(), 1);
    }
    EXPECT_EQ(site.ResetButton().Caption(), ".");
    EXPECT_TRUE(site.resetButton().font().bold());
    EXPECT_LE(site.resetButton().font().pointSizeF(), 3.0);
    const std::pair<platform::MenuId, const char*> items[] = {{platform::MenuId::mnuCopy, "&Copy"},
                                                              {platform::MenuId::mnuPrint, "&Print"},
                                                              {platform::MenuId::mnuEMF, "&EMF"},
                                                              {platform::MenuId::mnuZoom, "&Zoom"}};
    for (const auto& [id, caption] : items) EXPECT_EQ(site.Item(id).Caption(), caption);
    EXPECT_EQ(site.popupMenuCaption(), "PopUp Menu");
}

// The container's resize lays the controls out again at once; the chart
// takes the new size at the next Refresh, not before.
TEST_F(Shell, ContainerResizeTakesEffectAtTheNextRefresh) {
    Register({{1, 0, 1, 2}, {0, 1, 3, 2}});
    control->DoZoom(true);
    control->Refresh();
    const float rightBefore = control->geo.PlotRect[2];

    site.resizeControl(6195, 4515);
    EXPECT_EQ(site.Picture(PictureId::Picture_graph).Width(), 6000);
    EXPECT_EQ(site.Picture(PictureId::Picture_graph).Height(), 4320);
    EXPECT_EQ(site.ResetButton().Left(), 6000);
    EXPECT_EQ(site.ResetButton().Top(), 4320);
    EXPECT_EQ(site.Scroll(ScrollId::HScroll_pan).Left(), 2000);
    EXPECT_EQ(site.Picture(PictureId::Picture_y_location).Top(), 2870);
    EXPECT_EQ(control->geo.PlotRect[2], rightBefore);  // no drawing yet

    control->Refresh();
    EXPECT_EQ(control->geo.PlotRect[2], 6000 - 15 - 360);
    EXPECT_EQ(site.pictureBox(PictureId::Picture_graph).image().width(), 400);
}

TEST_F(Shell, RefreshWithoutDataErasesTheSurface) {
    Register({{1, 0, 1, 2}, {0, 1, 3, 2}});
    control->Refresh();
    control->Clear();
    control->Refresh();
    const QImage& image = site.pictureBox(PictureId::Picture_graph).image();
    EXPECT_EQ(image.pixel(image.width() / 2, image.height() / 2) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_TRUE(control->ovl.ChartDrawn);
}

}  // namespace
}  // namespace DuzezEvivaDiroduv::testing_plot
