// The data store as the host's array leaves it: groups, series, points,
// stored values, defaults per series, and what odd arrays do.
#include <gtest/gtest.h>

#include "support/ControlFixture.h"
#include "model/DataTable.h"

using namespace DuzezEvivaDiroduv;
using testdata::kEmpty;
using testdata::Table;

namespace {
constexpr double kMissing = -1e32;

// Group 1 with X 0, 1, 2 and series (5, 6, 7) and (8, 9); group 2 with
// X 10, 20, 30 and one series (1, 2, 3).
std::vector<std::vector<double>> TwoGroups() {
    return {{1, 0, 1, 2}, {0, 5, 6, 7}, {0, 8, 9, kEmpty}, {1, 10, 20, 30}, {0, 1, 2, 3}};
}

struct GroupRow { int32_t first, last, points; };
}  // namespace

class RegisterData : public ControlFixture {
protected:
    void ExpectGroups(const std::vector<GroupRow>& rows) {
        const SeriesStore& st = control->store;
        ASSERT_EQ(st.GroupCount, static_cast<int32_t>(rows.size()));
        for (int32_t g = 1; g <= st.GroupCount; ++g) {
            const GroupRow& r = rows[g - 1];
            EXPECT_EQ(st.GroupTable.at(g, 1), r.first) << "group " << g;
            EXPECT_EQ(st.GroupTable.at(g, 2), r.last) << "group " << g;
            EXPECT_EQ(st.GroupTable.at(g, 3), r.points) << "group " << g;
        }
    }
    double Y(int32_t s, int32_t j) const { return control->store.YData.at(s, j); }
    double X(int32_t g, int32_t j) const { return control->store.XData.at(g, j); }
};

TEST_F(RegisterData, GroupsSeriesAndPointsOfTheHostsArray) {
    control->RegisterData(Table(TwoGroups()));
    const SeriesStore& st = control->store;
    EXPECT_EQ(st.SeriesCount, 3);
    EXPECT_EQ(st.MaxPoints, 3);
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
    control->RegisterData(Table({{1, 0, 1}, {-4, 1, 2}, {-2, 3, 4}, {1, 5, 6}, {kEmpty, 7, 8}, {3.5, 9, 9}}));
    EXPECT_EQ(Y(1, 0), -4);
    EXPECT_EQ(Y(2, 0), -2);
    EXPECT_EQ(Y(3, 0), 0);
    EXPECT_EQ(Y(4, 0), 3.5);
    const auto& colour = control->store.SeriesColour;
    EXPECT_EQ(colour.at(1), 0);
    EXPECT_EQ(colour.at(2), 255);
    EXPECT_EQ(colour.at(3), 0);
    EXPECT_EQ(colour.at(4), 255);
}

TEST_F(RegisterData, MissingValuesAreStoredAsTheMissingMarker) {
    control->RegisterData(Table({{1, 1, 2, 3, 4}, {0, -999.05, -998.8, -2e30, 4}}));
    EXPECT_EQ(Y(1, 1), kMissing);
    EXPECT_DOUBLE_EQ(Y(1, 2), -998.8);
    EXPECT_EQ(Y(1, 3), kMissing);
    EXPECT_EQ(Y(1, 4), 4);

    control->DataNull(0);
    control->RegisterData(Table({{1, 1, 2}, {0, 0.05, -999}}));
    EXPECT_EQ(Y(1, 1), kMissing);
    EXPECT_EQ(Y(1, 2), -999);
}

TEST_F(RegisterData, AShortSeriesIsMissingWhereItHasNoValues) {
    // A longer registration first, so stale values would show through.
    control->RegisterData(Table({{1, 1, 2, 3, 4}, {0, 9, 9, 9, 9}}));
    control->RegisterMarker(Table({{0, 0, 0, 0, 0}, {0, 5, 5, 5, 5}}));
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
    ExpectGroups({{1, 0, 2}, {1, 1, 2}, {2, 1, 2}});
    EXPECT_EQ(X(3, 2), 8);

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
    EXPECT_EQ(st.YData.UBound(1), 2);
    EXPECT_EQ(st.YData.UBound(2), 3);
    EXPECT_EQ(X(1, 3), 3);
    EXPECT_EQ(Y(1, 3), 6);
    EXPECT_EQ(Y(2, 1), 7);
}

TEST_F(RegisterData, UnreadableCellsAreSkippedAndTheRestIsStored) {
    VariantArray a = Table({{1, 1, 2, 3}, {0, 4, 5, 6}});
    a.at(1, 2) = Variant("not a number");
    a.at(1, 3) = Variant("6.5");
    control->RegisterData(a);
    EXPECT_EQ(Y(1, 1), 4);
    EXPECT_EQ(Y(1, 2), 0);  // what the new table held
    EXPECT_EQ(Y(1, 3), 6.5);
    EXPECT_EQ(control->store.GroupTable.at(1, 3), 3);
}

TEST_F(RegisterData, ValuesAreStoredTransformedForTheAxesAtRegistration) {
    control->XAxisType(AxisTypes::LogLinear);
    control->YAxisType(AxisTypes::LogLinear);
    control->RegisterData(Table({{1, 0.5, 10, 1000}, {0, -10, 1, 0}}));
    // ln 10 is kept as a Single, so decades land within a Single's precision.
    const double tolerance = 1e-6;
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
    control->SetSeriesOptions(1, 2, -1, "second", 0, 0);
    std::vector<std::vector<double>> many = {{1, 1, 2}};
    for (int i = 0; i < 200; ++i) many.push_back({0, double(i), double(i)});
    control->RegisterData(Table(many));
    const SeriesStore& st = control->store;
    EXPECT_EQ(st.SeriesCount, 200);
    EXPECT_EQ(st.SeriesLegend.at(2), "second");
    EXPECT_EQ(st.SeriesSelectable.at(2), 0);
    EXPECT_EQ(st.SeriesSelectable.at(1), 1);
    EXPECT_EQ(st.SeriesSelectable.at(200), 1);
    EXPECT_EQ(st.SeriesLegend.at(200), "");
    EXPECT_EQ(st.SeriesLineWeight.at(150), 1);
    int32_t pen = 0;
    control->set_pen_colour(199, pen);
    EXPECT_EQ(st.SeriesColour.at(200), pen);
}

TEST_F(RegisterData, ClearsTheSelectionButNotTheAxisRanges) {
    control->RegisterData(Table(TwoGroups()));
    control->SelectPoint(1, 1, 1, true);
    control->XAxisMin(-1);
    control->RegisterData(Table(TwoGroups()));
    int32_t g = 0, s = 0, p = 0;
    EXPECT_FALSE(control->SelectPoint(g, s, p));
    EXPECT_EQ(control->XAxisMin(), -1.0f);
    EXPECT_EQ(control->YAxisMin(), -99999.0f);
}

TEST_F(RegisterData, ArraysThatHoldNoRowsLeaveAnEmptyStore) {
    control->RegisterData(Table(TwoGroups()));
    control->RegisterData(VariantArray::Dim1(0, 3));
    EXPECT_EQ(control->store.GroupCount, 0);
    EXPECT_EQ(control->store.SeriesCount, 0);
    control->RegisterData(Table({{1, kEmpty, kEmpty}}));
    ExpectGroups({{1, 0, 0}});
    EXPECT_EQ(control->store.MaxPoints, 0);
}

TEST_F(RegisterData, ClearEmptiesTheStoreButKeepsSeriesOptions) {
    control->RegisterData(Table(TwoGroups()));
    control->SetSeriesOptions(1, 1, -1, "kept");
    control->Clear();
    EXPECT_EQ(control->store.GroupCount, 0);
    EXPECT_EQ(control->store.SeriesCount, 0);
    EXPECT_EQ(control->store.MaxPoints, 0);
    control->RegisterData(Table(TwoGroups()));
    EXPECT_EQ(control->store.SeriesLegend.at(1), "kept");
}
