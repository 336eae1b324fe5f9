// Per-point markers from host arrays or one at a time, and the selected
// point with its highlight on the picture.
#include <gtest/gtest.h>

#include "support/ControlFixture.h"
#include "support/DataTable.h"

using namespace DuzezEvivaDiroduv;
using testdata::ErrorOf;
using testdata::Table;

namespace {
// Marker source shaped like the store: element (s, j) = 10 s + j.
VariantArray MarkerSource(int32_t series, int32_t points) {
    // One row and one column more than asked for, so that series and points can be counted from 1.
    // Row 0 and column 0 stay 0. For two series and three points the last element is rows[2][3] =
    // 23.
    std::vector<std::vector<double>> rows(series + 1, std::vector<double>(points + 1, 0));
    for (int32_t s = 1; s <= series; ++s)
        for (int32_t j = 1; j <= points; ++j) rows[s][j] = 10 * s + j;
    return Table(rows);
}
}  // namespace

class Markers : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        // A row tagged 1 carries X values and opens a group, a row tagged 0 is a series. That
        // gives group 1 with store series 1 and 2, and group 2 with store series 3 and 4, three
        // points each.
        control->RegisterData(Table({{1, 1, 2, 3}, {0, 1, 2, 3}, {0, 4, 5, 6}, {1, 1, 2, 3}, {0, 1, 1, 1}, {0, 2, 2, 2}}));
    }
    // The markers of series 1 to 4, points 1 to 3, row by row.
    std::vector<int32_t> All(const Array<int32_t>& table) const {
        // Series are numbered across the whole store here, not within their group, so series 1 of
        // group 2 starts at the seventh element.
        std::vector<int32_t> v;
        for (int32_t s = 1; s <= 4; ++s)
            for (int32_t j = 1; j <= 3; ++j) v.push_back(table.at(s, j));
        return v;
    }
};

TEST_F(Markers, RegistrationRanges) {
    struct Case { int32_t group, series, point; std::vector<int32_t> markers; };
    // A -1 stands for all groups, series or points. Series 5 is past the two series of group 2 and
    // also means the whole group, giving 31 to 43. Series 1 of group 2 is store series 3, so it
    // takes row 3 of the source. Point 9 does not exist, and that request copies nothing and
    // raises no error.
    const Case cases[] = {
        {-1, -1, -1, {11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 42, 43}},
        {2, 5, -1, {0, 0, 0, 0, 0, 0, 31, 32, 33, 41, 42, 43}},
        {2, 1, -1, {0, 0, 0, 0, 0, 0, 31, 32, 33, 0, 0, 0}},
        {1, -1, 2, {0, 12, 0, 0, 22, 0, 0, 0, 0, 0, 0, 0}},
        {1, 2, 3, {0, 0, 0, 0, 0, 23, 0, 0, 0, 0, 0, 0}},
        {1, 2, 9, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& k : cases) {
        // A new instance for each case, because markers left by the case before would hide
        // elements that this one should not touch.
        Recreate();
        control->RegisterData(Table({{1, 1, 2, 3}, {0, 1, 2, 3}, {0, 4, 5, 6}, {1, 1, 2, 3}, {0, 1, 1, 1}, {0, 2, 2, 2}}));
        control->RegisterMarker(MarkerSource(6, 5), k.group, k.series, k.point);
        EXPECT_EQ(All(control->store.PointMarkers), k.markers) << k.group << " " << k.series << " " << k.point;
        control->RegisterMarkerColour(MarkerSource(6, 5), k.group, k.series, k.point);
        // The source holds no 0 at the places read, so a 0 in the expected markers means "not
        // written". In the colour table an unwritten element reads -1.
        std::vector<int32_t> colours = k.markers;
        for (int32_t& c : colours) if (c == 0) c = -1;
        EXPECT_EQ(All(control->store.PointMarkerColours), colours);
    }
}

TEST_F(Markers, ValuesRoundHalvesToEvenAndEmptyGivesZero) {
    VariantArray src = MarkerSource(1, 3);
    // Two halves are needed to tell the rounding rules apart: 2.5 to 2 and 3.5 to 4 fits neither
    // rounding up (3 and 4) nor cutting off (2 and 3).
    src.at(1, 1) = Variant(2.5);
    src.at(1, 2) = Variant(3.5);
    src.at(1, 3) = Variant();
    control->RegisterMarker(src);
    EXPECT_EQ(control->PointMarker(1, 1, 1), 2);
    EXPECT_EQ(control->PointMarker(1, 1, 2), 4);
    EXPECT_EQ(control->PointMarker(1, 1, 3), 0);
}

TEST_F(Markers, ABadElementStopsTheCopyWithThePlatformsError) {
    VariantArray src = MarkerSource(2, 3);
    // The copy runs series by series, so points 1 and 2 of series 1 are already stored when this
    // element fails, and series 2 has not been started. Nothing is rolled back.
    src.at(1, 3) = Variant("circle");
    EXPECT_EQ(ErrorOf([&] { control->RegisterMarker(src); }), ErrorNumber::TypeMismatch);
    EXPECT_EQ(control->PointMarker(1, 1, 2), 12);  // copied before the failure
    EXPECT_EQ(control->PointMarker(1, 2, 1), 0);   // not reached
    // A number this time, but too large for a Long, so the error is Overflow instead of
    // TypeMismatch.
    src.at(1, 3) = Variant(1e12);
    EXPECT_EQ(ErrorOf([&] { control->RegisterMarker(src); }), ErrorNumber::Overflow);
    // Group 1 needs two series of three points, and the source ends at series 1, point 1.
    EXPECT_EQ(ErrorOf([&] { control->RegisterMarker(MarkerSource(1, 1), 1); }),
              ErrorNumber::SubscriptOutOfRange);
}

TEST_F(Markers, PointMarkerReadsAndWritesOnePoint) {
    control->RegisterMarker(MarkerSource(4, 3), 1, 2, 3);
    EXPECT_EQ(control->PointMarker(1, 2, 3), 23);
    // With a fourth argument the same name writes the marker; with three it reads.
    control->PointMarker(1, 2, 3, 4);
    EXPECT_EQ(control->PointMarker(1, 2, 3), 4);
    EXPECT_EQ(All(control->store.PointMarkers), (std::vector<int32_t>{0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0}));
    // Past the group's series: the next group's series, as the store lies.
    control->PointMarker(1, 3, 1, 7);
    // Group 1 ends at store series 2, so its "series 3" is store series 3, which is series 1 of
    // group 2. The series number is not checked against the group here.
    EXPECT_EQ(control->PointMarker(2, 1, 1), 7);
    // Points have no such neighbour: the table ends at column 3, so point 4 fails.
    EXPECT_EQ(ErrorOf([&] { control->PointMarker(1, 1, 4); }), ErrorNumber::SubscriptOutOfRange);
    EXPECT_TRUE(changed.empty());
}

// Series numbers whose sum with the group's first series is beyond a Long.
TEST_F(Markers, HugeSeriesNumbersAreOutOfRangeOrTheWholeGroup) {
    // Group 2 starts at store series 3, so a series number maps to 3 + series - 1. INT32_MAX - 1
    // gives 2147483648, one more than a Long holds, while INT32_MIN gives -2147483646, which fits
    // but lies below the table. All of them must end in the same error.
    for (int32_t series : {INT32_MAX, INT32_MAX - 1, INT32_MIN}) {
        SCOPED_TRACE(series);
        EXPECT_EQ(ErrorOf([&] { control->PointMarker(2, series, 1); }), ErrorNumber::SubscriptOutOfRange);
        EXPECT_EQ(ErrorOf([&] { control->PointMarker(2, series, 1, 5); }), ErrorNumber::SubscriptOutOfRange);
    }
    // For a registration a series number past the group means the whole group, however large it
    // is, so the overflowing sum must not turn into an error or an empty range.
    control->RegisterMarker(MarkerSource(6, 5), 2, INT32_MAX, -1);
    EXPECT_EQ(All(control->store.PointMarkers), (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 31, 32, 33, 41, 42, 43}));
}

class Selection : public ControlFixture {
protected:
    // Two kinds of absent value: point 3 of series 1 in group 1 exists but is stored as missing,
    // while group 2 has only two points although the tables are three wide.
    void SetUp() override {
        ControlFixture::SetUp();
        // Group 2 is shorter: its third point does not exist.
        control->RegisterData(Table({{1, 1, 2, 3}, {0, 1, 2, -1e31}, {0, 4, 5, 6}, {1, 1, 2, testdata::kEmpty}, {0, 1, 1}}));
    }
    bool Selected(int32_t& g, int32_t& s, int32_t& p) const { return control->SelectPoint(g, s, p); }
    // Turns the getter's result and its three outputs into one comparable value; an empty vector
    // means that nothing is selected.
    std::vector<int32_t> SelectedNow() const {
        int32_t g = 0, s = 0, p = 0;
        if (!control->SelectPoint(g, s, p)) return {};
        return {g, s, p};
    }
};

TEST_F(Selection, SelectingAndClearingAPoint) {
    control->SelectPoint(1, 2, 3, true);
    EXPECT_EQ(SelectedNow(), (std::vector<int32_t>{1, 2, 3}));
    // Selecting another point replaces the first; no clearing call is needed between them.
    control->SelectPoint(2, 1, 2, true);
    EXPECT_EQ(SelectedNow(), (std::vector<int32_t>{2, 1, 2}));
    control->SelectPoint(2, 1, 2, false);
    EXPECT_EQ(SelectedNow(), std::vector<int32_t>{});
    // A selection made from code raises no event and counts as no property change.
    EXPECT_TRUE(events.names.empty());
    EXPECT_TRUE(changed.empty());
}

TEST_F(Selection, RequestsForPointsThatDoNotExistChangeNothing) {
    // A valid selection comes first, so that both a wrongly accepted request and a wrongly cleared
    // selection would show.
    control->SelectPoint(1, 1, 1, true);
    struct Case { int32_t group, series, point; };
    // Zero, negative and too large numbers for each argument. The last case, point 3 of group 2,
    // lies inside the tables because group 1 has three points, so it is refused only if the
    // group's own point count is used.
    for (Case k : {Case{0, 1, 1}, {3, 1, 1}, {1000, 1, 1}, {-1, 1, 1}, {1, 0, 1}, {1, 4, 1}, {1, 1, 0},
                   {1, 1, 4}, {2, 2, 1}, {2, 1, 3}}) {
        for (bool value : {true, false}) {
            // ErrorOf gives 0 when the call raises nothing: such requests are ignored silently.
            EXPECT_EQ(ErrorOf([&] { control->SelectPoint(k.group, k.series, k.point, value); }), 0);
            EXPECT_EQ(SelectedNow(), (std::vector<int32_t>{1, 1, 1}))
                << k.group << " " << k.series << " " << k.point << " " << value;
        }
    }
}

TEST_F(Selection, UnselectableSeriesIsRefusedAndMissingPointClearsTheSelection) {
    control->SelectPoint(1, 1, 1, true);
    // After this call series 2 is no longer selectable, so the request below leaves the old
    // selection in place.
    control->SetSeriesOptions(1, 2, -1, "", 0, 0);
    control->SelectPoint(1, 2, 1, true);
    EXPECT_EQ(SelectedNow(), (std::vector<int32_t>{1, 1, 1}));
    control->SelectPoint(1, 1, 3, true);  // a missing value
    EXPECT_EQ(SelectedNow(), std::vector<int32_t>{});
}

TEST_F(Selection, GetLeavesItsArgumentsAloneWhenNothingIsSelected) {
    // Three different values, so swapped outputs would be noticed as well as overwritten ones.
    int32_t g = 5, s = 6, p = 7;
    EXPECT_FALSE(Selected(g, s, p));
    EXPECT_EQ(std::vector<int32_t>({g, s, p}), (std::vector<int32_t>{5, 6, 7}));
}

TEST_F(Selection, HighlightIsASquareThatASecondDrawingTakesAway) {
    control->Refresh();
    const QImage& image = site.pictureBox(platform::PictureId::Picture_graph).image();
    // A deep copy, because image goes on following the picture box while the snapshots must stand
    // still.
    const QImage plain = image.copy();
    control->SelectPoint(1, 1, 2, true);
    const QImage highlighted = image.copy();
    // Without this check the count of changed pixels outside the square would pass even if nothing
    // had been drawn.
    EXPECT_NE(highlighted, plain);
    // The square sits around the point's drawing position.
    const auto pos = control->sel.SelectedPointPos;
    const float tppX = site.TwipsPerPixelX(), tppY = site.TwipsPerPixelY();
    // The position is in twips and the image in pixels. At 15 twips per pixel, a position of 1500
    // gives 1444 / 15 = 96 on the left and 1557 / 15 = 103 on the right. The cast cuts off the
    // fraction, hence the extra pixel of tolerance on each side in the loop.
    const int left = static_cast<int>((pos[0] - 56) / tppX), right = static_cast<int>((pos[0] + 57) / tppX);
    const int top = static_cast<int>((pos[1] - 56) / tppY), bottom = static_cast<int>((pos[1] + 57) / tppY);
    int changedOutside = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != highlighted.pixel(x, y) &&
                (x < left - 1 || x > right + 1 || y < top - 1 || y > bottom + 1))
                ++changedOutside;
    EXPECT_EQ(changedOutside, 0);

    // Drawing the square a second time takes it away, so the old one has to be removed before the
    // new one is drawn; one drawing alone would leave the point without a highlight.
    control->SelectPoint(1, 1, 2, true);  // again: removed and drawn anew
    EXPECT_EQ(image, highlighted);
    control->SelectPoint(1, 1, 2, false);
    EXPECT_EQ(image, plain);
}
