// The data store as the host's array leaves it: groups, series, points,
// stored values, defaults per series, and what odd arrays do.
#include <gtest/gtest.h>

#include <set>

#include "support/ControlFixture.h"
#include "support/DataTable.h"

using namespace DuzezEvivaDiroduv;
using testdata::kEmpty;
using testdata::Table;

namespace {
// Stored as this constant without any calculation, so the tests can compare it exactly.
constexpr double kMissing = -1e32;

// Group 1 with X 0, 1, 2 and series (5, 6, 7) and (8, 9); group 2 with
// X 10, 20, 30 and one series (1, 2, 3).
std::vector<std::vector<double>> TwoGroups() {
    // The rows form a rectangle, so the shorter series is filled up with kEmpty. In the store the
    // three series are numbered straight through: 1 and 2 belong to group 1, and the only series
    // of group 2 is number 3.
    return {{1, 0, 1, 2}, {0, 5, 6, 7}, {0, 8, 9, kEmpty}, {1, 10, 20, 30}, {0, 1, 2, 3}};
}

// One row of GroupTable: first and last series by store number, then the number of points. A group
// without series has last = first - 1.
struct GroupRow { int32_t first, last, points; };
}  // namespace

class RegisterData : public ControlFixture {
protected:
    void ExpectGroups(const std::vector<GroupRow>& rows) {
        const SeriesStore& st = control->store;
        // An assertion, because a higher count would make the loop read past the end of rows.
        ASSERT_EQ(st.GroupCount, static_cast<int32_t>(rows.size()));
        for (int32_t g = 1; g <= st.GroupCount; ++g) {
            // Groups count from 1, the vector from 0.
            const GroupRow& r = rows[g - 1];
            EXPECT_EQ(st.GroupTable.at(g, 1), r.first) << "group " << g;
            EXPECT_EQ(st.GroupTable.at(g, 2), r.last) << "group " << g;
            EXPECT_EQ(st.GroupTable.at(g, 3), r.points) << "group " << g;
        }
    }
    // Y values are addressed by store-wide series number and X values by group, because the series
    // of a group share one X row.
    double Y(int32_t s, int32_t j) const { return control->store.YData.at(s, j); }
    double X(int32_t g, int32_t j) const { return control->store.XData.at(g, j); }
};

TEST_F(RegisterData, GroupsSeriesAndPointsOfTheHostsArray) {
    control->RegisterData(Table(TwoGroups()));
    const SeriesStore& st = control->store;
    EXPECT_EQ(st.SeriesCount, 3);
    EXPECT_EQ(st.MaxPoints, 3);
    // Group 1 covers series 1 to 2 and group 2 only series 3. Both have three points, although
    // series 2 holds just two values: the X row sets the count.
    ExpectGroups({{1, 2, 3}, {3, 3, 3}});
    EXPECT_EQ(X(1, 3), 2);
    EXPECT_EQ(X(2, 1), 10);
    EXPECT_EQ(Y(1, 2), 6);
    EXPECT_EQ(Y(2, 2), 9);
    EXPECT_EQ(Y(3, 3), 3);
    EXPECT_EQ(Y(3, 0), 0);  // the row tag
    EXPECT_TRUE(changed.empty());
}

TEST_F(RegisterData, ArraysWithOtherLowerBoundsReadFromTheirFirstRowAndColumn) {
    struct Case { int32_t rowLower, colLower; };
    // Only the bounds of the host's array move; the store still counts from 1. With lower bounds
    // -3 and 5, the tags stand in column 5 and the cell (-2, 6) holds the 5 that becomes Y(1, 1).
    for (Case k : {Case{1, 1}, {-3, 5}, {0, 1}, {2, 0}}) {
        Recreate();
        control->RegisterData(Table(TwoGroups(), k.rowLower, k.colLower));
        EXPECT_EQ(control->store.SeriesCount, 3) << k.rowLower << "," << k.colLower;
        ExpectGroups({{1, 2, 3}, {3, 3, 3}});
        EXPECT_EQ(X(2, 3), 30);
        EXPECT_EQ(Y(1, 1), 5);
        EXPECT_EQ(Y(3, 2), 2);
    }
}

TEST_F(RegisterData, RowTagsAreKeptAndSeriesTakeTheColourCyclePerGroup) {
    // After the first row, only the tag 1 opens a group. The other tags, including negative ones,
    // an Empty cell and 3.5, mark series and are kept in column 0, where Empty reads 0.
    control->RegisterData(Table({{1, 0, 1}, {-4, 1, 2}, {-2, 3, 4}, {1, 5, 6}, {kEmpty, 7, 8}, {3.5, 9, 9}}));
    EXPECT_EQ(Y(1, 0), -4);
    EXPECT_EQ(Y(2, 0), -2);
    EXPECT_EQ(Y(3, 0), 0);
    EXPECT_EQ(Y(4, 0), 3.5);
    const auto& colour = control->store.SeriesColour;
    // The cycle starts again with each group, so series 3, the first of group 2, has the same
    // colour as series 1.
    EXPECT_EQ(colour.at(1), 0);
    EXPECT_EQ(colour.at(2), 255);
    EXPECT_EQ(colour.at(3), 0);
    EXPECT_EQ(colour.at(4), 255);
}

TEST_F(RegisterData, MissingValuesAreStoredAsTheMissingMarker) {
    // With DataNull at -999, a value 0.05 away counts as missing and one 0.2 away does not. Hugely
    // negative numbers such as -2e30 are missing whatever DataNull is set to.
    control->RegisterData(Table({{1, 1, 2, 3, 4}, {0, -999.05, -998.8, -2e30, 4}}));
    EXPECT_EQ(Y(1, 1), kMissing);
    EXPECT_DOUBLE_EQ(Y(1, 2), -998.8);
    EXPECT_EQ(Y(1, 3), kMissing);
    EXPECT_EQ(Y(1, 4), 4);

    // Set before the registration, because that is when values are compared with it. Now 0.05 is
    // missing and -999 is an ordinary value.
    control->DataNull(0);
    control->RegisterData(Table({{1, 1, 2}, {0, 0.05, -999}}));
    EXPECT_EQ(Y(1, 1), kMissing);
    EXPECT_EQ(Y(1, 2), -999);
}

TEST_F(RegisterData, AShortSeriesIsMissingWhereItHasNoValues) {
    // A longer registration first, so stale values would show through.
    control->RegisterData(Table({{1, 1, 2, 3, 4}, {0, 9, 9, 9, 9}}));
    // A marker of 5 on all four points, so one that survived the next registration would be seen.
    control->RegisterMarker(Table({{0, 0, 0, 0, 0}, {0, 5, 5, 5, 5}}));
    // The Empty cell ends the series: the two 8s behind it are not stored. The group still has
    // four points from its X row, so points 2 to 4 are filled with the missing marker and their
    // markers are reset.
    control->RegisterData(Table({{1, 1, 2, 3, 4}, {0, 7, kEmpty, 8, 8}}));
    EXPECT_EQ(Y(1, 1), 7);
    for (int32_t j : {2, 3, 4}) {
        EXPECT_EQ(Y(1, j), kMissing) << j;
        EXPECT_EQ(control->store.PointMarkers.at(1, j), 0) << j;
        EXPECT_EQ(control->store.PointMarkerColours.at(1, j), -1) << j;
    }
}

TEST_F(RegisterData, AGroupWithoutSeriesIsEmpty) {
    // Group 1 has no series; the last row is a group of its own, also empty.
    control->RegisterData(Table({{1, 1, 2}, {1, 3, 4}, {0, 5, 6}, {1, 7, 8}}));
    EXPECT_EQ(control->store.SeriesCount, 1);
    // An empty group takes no series number. Group 1 has first 1 and last 0, so the series of
    // group 2 is still number 1. Group 3 would start at 2 and ends at 1.
    ExpectGroups({{1, 0, 2}, {1, 1, 2}, {2, 1, 2}});
    EXPECT_EQ(X(3, 2), 8);

    // Store series 1 exists but belongs to group 2, so for group 1 this index is invalid. The user
    // gets a message box, whereas the selection below is ignored without one.
    control->SetSeriesOptions(1, 1, 255);
    EXPECT_EQ(prompts.msgboxTexts, std::vector<std::string>{"The series index is invalid"});
    control->SelectPoint(1, 1, 1, true);
    int32_t g = 0, s = 0, p = 0;
    EXPECT_FALSE(control->SelectPoint(g, s, p));
}

TEST_F(RegisterData, ASmallerSetKeepsTheLargerTablesAndTheirOtherEntries) {
    control->RegisterData(Table({{1, 1, 2, 3}, {0, 4, 5, 6}, {0, 7, 8, 9}}));
    control->RegisterData(Table({{1, 10, 20}, {0, 1, 2}}));
    const SeriesStore& st = control->store;
    EXPECT_EQ(st.SeriesCount, 1);
    EXPECT_EQ(st.MaxPoints, 2);
    ExpectGroups({{1, 1, 2}});
    // The tables keep the size of the first set, two series of three points, although the counts
    // say one and two.
    EXPECT_EQ(st.YData.UBound(1), 2);
    EXPECT_EQ(st.YData.UBound(2), 3);
    // Entries beyond the new counts still hold the first set's values, so whoever reads the tables
    // has to stop at the counts and not at the bounds.
    EXPECT_EQ(X(1, 3), 3);
    EXPECT_EQ(Y(1, 3), 6);
    EXPECT_EQ(Y(2, 1), 7);
}

TEST_F(RegisterData, UnreadableCellsAreSkippedAndTheRestIsStored) {
    VariantArray a = Table({{1, 1, 2, 3}, {0, 4, 5, 6}});
    // Text that is no number is passed over without an error, in contrast to RegisterMarker, which
    // stops at it. The numeric text in the next cell is converted.
    a.at(1, 2) = Variant("not a number");
    a.at(1, 3) = Variant("6.5");
    control->RegisterData(a);
    EXPECT_EQ(Y(1, 1), 4);
    EXPECT_EQ(Y(1, 2), 0);  // what the new table held
    EXPECT_EQ(Y(1, 3), 6.5);
    // An unreadable cell does not end the series as an Empty cell does.
    EXPECT_EQ(control->store.GroupTable.at(1, 3), 3);
}

TEST_F(RegisterData, ValuesAreStoredTransformedForTheAxesAtRegistration) {
    // The axis types come before the data because the conversion is done once, while registering.
    control->XAxisType(AxisTypes::LogLinear);
    control->YAxisType(AxisTypes::LogLinear);
    control->RegisterData(Table({{1, 0.5, 10, 1000}, {0, -10, 1, 0}}));
    // ln 10 is kept as a Single, so decades land within a Single's precision.
    const double tolerance = 1e-6;
    // With the default cutoff of 1 and base 10, values up to 1 stay linear, so 0.5 is kept. Above
    // that the result is 1 + log10(x): 10 gives 2 and 1000 gives 4. Negative values mirror this,
    // so -10 gives -2, and 0 stays 0.
    EXPECT_NEAR(X(1, 1), 0.5, tolerance);
    EXPECT_NEAR(X(1, 2), 2, tolerance);
    EXPECT_NEAR(X(1, 3), 4, tolerance);
    EXPECT_NEAR(Y(1, 1), -2, tolerance);
    EXPECT_NEAR(Y(1, 2), 1, tolerance);
    EXPECT_NEAR(Y(1, 3), 0, tolerance);
    // Later axis changes leave the stored values as they are.
    control->XAxisType(AxisTypes::linear);
    EXPECT_NEAR(X(1, 2), 2, tolerance);
}

TEST_F(RegisterData, ManySeriesKeepTheOptionsAlreadySet) {
    std::vector<std::vector<double>> small = {{1, 1, 2}, {0, 1, 2}, {0, 3, 4}};
    control->RegisterData(Table(small));
    // Sets a legend and makes series 2 unselectable, both different from the defaults, so a list
    // that was built anew instead of extended would lose them.
    control->SetSeriesOptions(1, 2, -1, "second", 0, 0);
    std::vector<std::vector<double>> many = {{1, 1, 2}};
    // The lists per series start with an upper bound of 128, so 200 series force them to grow.
    for (int i = 0; i < 200; ++i) many.push_back({0, double(i), double(i)});
    control->RegisterData(Table(many));
    const SeriesStore& st = control->store;
    EXPECT_EQ(st.SeriesCount, 200);
    EXPECT_EQ(st.SeriesLegend.at(2), "second");
    EXPECT_EQ(st.SeriesSelectable.at(2), 0);
    EXPECT_EQ(st.SeriesSelectable.at(1), 1);
    // Entries added by the growth get the same defaults as those of a new instance: selectable, no
    // legend, line weight 1.
    EXPECT_EQ(st.SeriesSelectable.at(200), 1);
    EXPECT_EQ(st.SeriesLegend.at(200), "");
    EXPECT_EQ(st.SeriesLineWeight.at(150), 1);
    int32_t pen = 0;
    // The colour index counts from 0, so series 200 of this single group has index 199.
    control->set_pen_colour(199, pen);
    EXPECT_EQ(st.SeriesColour.at(200), pen);
}

TEST_F(RegisterData, ClearsTheSelectionButNotTheAxisRanges) {
    control->RegisterData(Table(TwoGroups()));
    control->SelectPoint(1, 1, 1, true);
    // A range set by the host survives the next registration, and the automatic -99999 of the Y
    // axis is not replaced by the range of the data.
    control->XAxisMin(-1);
    control->RegisterData(Table(TwoGroups()));
    int32_t g = 0, s = 0, p = 0;
    EXPECT_FALSE(control->SelectPoint(g, s, p));
    EXPECT_EQ(control->XAxisMin(), -1.0f);
    EXPECT_EQ(control->YAxisMin(), -99999.0f);
}

TEST_F(RegisterData, ArraysThatHoldNoRowsLeaveAnEmptyStore) {
    // Filled first, so that zeros afterwards show a reset and not just the state of a new
    // instance.
    control->RegisterData(Table(TwoGroups()));
    control->RegisterData(VariantArray::Dim1(0, 3));
    EXPECT_EQ(control->store.GroupCount, 0);
    EXPECT_EQ(control->store.SeriesCount, 0);
    // An X row without values still opens a group, one with neither series nor points.
    control->RegisterData(Table({{1, kEmpty, kEmpty}}));
    ExpectGroups({{1, 0, 0}});
    EXPECT_EQ(control->store.MaxPoints, 0);
}

TEST_F(RegisterData, ClearEmptiesTheStoreButKeepsSeriesOptions) {
    control->RegisterData(Table(TwoGroups()));
    control->SetSeriesOptions(1, 1, -1, "kept");
    control->Refresh();
    const QImage& picture = site.pictureBox(platform::PictureId::Picture_graph).image();
    // Counts the distinct colours in the picture: one colour means an empty surface.
    auto colours = [&] {
        std::set<QRgb> seen;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) seen.insert(picture.pixel(x, y));
        return seen.size();
    };
    // An assertion, because the check after Clear would mean nothing if the picture had been blank
    // from the start.
    ASSERT_GT(colours(), 1u) << "the chart was drawn";
    control->Clear();
    EXPECT_EQ(colours(), 1u) << "the picture is erased to its back colour";
    EXPECT_EQ(control->store.GroupCount, 0);
    EXPECT_EQ(control->store.SeriesCount, 0);
    EXPECT_EQ(control->store.MaxPoints, 0);
    control->RegisterData(Table(TwoGroups()));
    // The options belong to the series number and not to the data, so they apply again to whatever
    // is registered next.
    EXPECT_EQ(control->store.SeriesLegend.at(1), "kept");
}

namespace {
// What every consumer of the store relies on: the groups partition the
// series in order, and every count lies within the tables it indexes.
void ExpectConsistentStore(const SeriesStore& st, const std::string& what) {
    // Adds the name of the case to each failure reported from here, since several calls share
    // these lines.
    SCOPED_TRACE(what);
    ASSERT_GE(st.GroupCount, 0);
    ASSERT_GE(st.SeriesCount, 0);
    if (st.GroupCount > 0) {
        ASSERT_LE(st.GroupCount, st.GroupTable.UBound(1));
    }
    // The series number the next group must start with. For the groups (1, 2) and (3, 3) it goes
    // from 1 to 3 to 4, and 4 - 1 is the series count. An empty group leaves it unchanged.
    int32_t nextSeries = 1, maxPoints = 0;
    for (int32_t g = 1; g <= st.GroupCount; ++g) {
        const int32_t first = st.GroupTable.at(g, 1), last = st.GroupTable.at(g, 2), points = st.GroupTable.at(g, 3);
        EXPECT_EQ(first, nextSeries) << "group " << g;
        EXPECT_GE(last, first - 1) << "group " << g;
        EXPECT_GE(points, 0) << "group " << g;
        if (points > 0) {
            EXPECT_LE(points, st.XData.UBound(2)) << "group " << g;
        }
        EXPECT_LE(g, st.XData.UBound(1));
        nextSeries = last + 1;
        maxPoints = std::max(maxPoints, points);
    }
    EXPECT_EQ(nextSeries - 1, st.SeriesCount);
    EXPECT_EQ(st.MaxPoints, maxPoints);
    // Without series nothing is read from these tables, so their size is left open.
    if (st.SeriesCount > 0) {
        EXPECT_LE(st.SeriesCount, st.YData.UBound(1));
        EXPECT_LE(st.SeriesCount, st.PointMarkers.UBound(1));
        EXPECT_LE(st.SeriesCount, st.PointMarkerColours.UBound(1));
        EXPECT_LE(st.SeriesCount, st.SeriesColour.UBound());
        EXPECT_LE(st.SeriesCount, st.SeriesLegend.UBound());
        EXPECT_LE(st.SeriesCount, st.SeriesSelectable.UBound());
        EXPECT_LE(st.SeriesCount, st.SeriesLineWeight.UBound());
        EXPECT_LE(st.MaxPoints, st.YData.UBound(2));
        EXPECT_LE(st.MaxPoints, st.PointMarkers.UBound(2));
    }
}

// Takes the array by value, so the caller's own stays as it was. The tag column is filled too,
// which means that a fill of 1.0 marks each row as an X row.
VariantArray Filled(VariantArray a, const Variant& v) {
    for (Variant& cell : a.storage()) cell = v;
    return a;
}
}  // namespace

TEST_F(RegisterData, OddArraysLeaveAConsistentStoreAndTheNextRegistrationWorks) {
    // A single column, so there are tags but no room for values: two groups, one series between
    // them and no points.
    VariantArray tagsOnly = Table({{1}, {0}, {1}});
    // Eight rows and four columns at the very ends of the Long range. A loop that counts in a Long
    // until it passes the upper bound 2147483647 could not end, so rows and columns have to be
    // counted some other way. The lowest bound is written as a difference because 2147483648 does
    // not fit an int.
    VariantArray farBounds = VariantArray::Dim2(2147483640, 2147483647, -2147483647 - 1, -2147483645);
    for (size_t i = 0; i < farBounds.storage().size(); ++i)
        farBounds.storage()[i] = Variant(i % 4 == 0 ? 0.0 : 1.5);  // tag, then three values
    VariantArray mixedTags = Table({{1, 1, 2}, {0, 1, 2}, {0, 3, 4}});
    mixedTags.at(1, 0) = Variant::Integer(1);  // the number 1 in another type is an X row too
    // A Boolean true is not the number 1, so this row stays a series. The array thus gives an
    // empty first group and a second one with a single series.
    mixedTags.at(2, 0) = Variant::Boolean(true);

    struct Case {
        const char* what;
        VariantArray data;
        int32_t groups, series, maxPoints;
    };
    // The first row is taken as the X row whatever its tag, which is why text, Empty and a tag of
    // 0 there still give one group. Unreadable cells count as points and Empty ones do not: three
    // rows of text have three points, four Empty rows have none. Arrays that are not
    // two-dimensional give an empty store.
    const Case cases[] = {
        {"texts everywhere", Filled(VariantArray::Dim2(0, 2, 0, 3), Variant("abc")), 1, 2, 3},
        {"arrays in every cell", Filled(VariantArray::Dim2(0, 2, 0, 2), Variant(VariantArray::Dim1(0, 1))), 1, 2, 2},
        {"a one-dimensional array", Filled(VariantArray::Dim1(0, 5), Variant(1.0)), 0, 0, 0},
        {"a three-dimensional array", Filled(VariantArray({Bound{0, 1}, Bound{0, 1}, Bound{0, 1}}), Variant(1.0)), 0, 0, 0},
        {"Empty everywhere", VariantArray::Dim2(0, 3, 0, 3), 1, 3, 0},
        {"no rows", VariantArray::Dim2(0, -1, 0, 3), 0, 0, 0},
        {"tags without values", tagsOnly, 2, 1, 0},
        {"bounds at the ends of the 32-bit range", farBounds, 1, 7, 3},
        {"tags of other types", mixedTags, 2, 1, 2},
    };
    for (const Case& k : cases) {
        Recreate();
        control->RegisterData(k.data);
        const SeriesStore& st = control->store;
        EXPECT_EQ(st.GroupCount, k.groups) << k.what;
        EXPECT_EQ(st.SeriesCount, k.series) << k.what;
        EXPECT_EQ(st.MaxPoints, k.maxPoints) << k.what;
        ExpectConsistentStore(st, k.what);

        // On the same instance, without Recreate, so anything the odd array left behind would
        // disturb this registration.
        control->RegisterData(Table(TwoGroups()));
        ExpectConsistentStore(st, std::string(k.what) + ", then a good array");
        ExpectGroups({{1, 2, 3}, {3, 3, 3}});
        EXPECT_EQ(Y(3, 3), 3) << k.what;
    }
}
