// The typed form of RegisterData (rows of doubles, NaN for Empty) must leave
// the very store the Variant form leaves for the same array: counts, group
// table, values, markers, per-series options and the sizes of the tables,
// also when a registration follows another one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/ControlFixture.h"
#include "support/DataTable.h"

using namespace DuzezEvivaDiroduv;
using testdata::kEmpty;
using testdata::Table;

namespace {

using Rows = std::vector<std::vector<double>>;

// Feeds the same rows to RegisterData in both forms and compares the resulting stores. Typed
// builds the typed form, Table the Variant form, and Wide generates larger inputs. Each case runs
// twice on a new control, with the same preparation and the same order of registrations, so that a
// difference can only come from the form used. A final test checks typed results against literal
// values, which a mistake shared by both forms would not pass.
std::vector<DataRow> Typed(const Rows& rows) {
    std::vector<DataRow> out;
    for (const auto& r : rows) {
        // An empty row has no tag to read, and its size minus one would wrap around, so it becomes
        // an Empty tag with no values.
        if (r.empty()) out.push_back(DataRow(kEmpty, nullptr, 0));
        else out.push_back(DataRow(r[0], r.data() + 1, r.size() - 1));
    }
    return out;
}

// Builds one group: row 0 holds X and the rows after it the series. Cell 0 of every row is the
// tag, left at 0, so no later row opens a second group.
Rows Wide(int series, int points, double start) {
    Rows rows(1 + series, std::vector<double>(points + 1));
    for (int j = 1; j <= points; ++j) rows[0][j] = start + j;
    // Every seventh point drops far below its neighbours: series 1 has 103 at point 6 but 100 +
    // 3.5 - 1000 = -896.5 at point 7.
    for (int s = 1; s <= series; ++s)
        for (int j = 1; j <= points; ++j) rows[s][j] = s * 100 + j * 0.5 - (j % 7 == 0 ? 999 + s : 0);
    rows[0][0] = 0;
    return rows;
}

struct Case {
    const char* what;
    std::vector<Rows> registrations;  // in order, on one control
    // Runs on the new control ahead of the registrations, once for each form. The default does
    // nothing, so the loop can call it without a check.
    std::function<void(ControlCore&)> before = [](ControlCore&) {};
};

// Takes tables of differing element types, and on failure reports just the table's name instead of
// printing its contents.
void ExpectSameTable(const auto& a, const auto& b, const char* name) {
    EXPECT_TRUE(a == b) << name << " differs";
}

}  // namespace

class TypedRegisterData : public ControlFixture {};

TEST_F(TypedRegisterData, LeavesTheStoreTheVariantFormLeaves) {
    // The first row is an X row whatever its tag; after it, a tag of 1 starts a new group.
    const Case cases[] = {
        {"two groups, a short series", {{{1, 0, 1, 2}, {0, 5, 6, 7}, {0, 8, 9, kEmpty}, {1, 10, 20, 30}, {0, 1, 2, 3}}}},
        {"rows of different lengths", {{{0, 1, 2, 3, 4, 5}, {0, 1, 2}, {-2, 4, 5, 6, 7, 8, 9, 10}}}},
        {"an X row ending early", {{{0, 1, 2, kEmpty, 4}, {0, 5, 6, 7, 8}}}},
        {"values after an Empty cell", {{{0, 1, 2, 3}, {0, 5, kEmpty, 7}}}},
        {"Empty tags and style tags", {{{kEmpty, 1, 2, 3}, {kEmpty, 5, 6, 7}, {-4, 1, 1, 1}, {-3, 2, 2, 2}}}},
        {"missing values near DataNull", {{{0, 1, 2, 3, 4}, {0, -999, -999.05, -998.95, -1e31}}}},
        {"a group without series, and a last X row", {{{0, 1, 2}, {1, 3, 4}, {0, 5, 6}, {1, 7, 8}}}},
        {"a single row", {{{0, 1, 2, 3}}}},
        {"LogLinear axes",
         {Wide(2, 50, -25)},
         [](ControlCore& c) {
             // Wide(2, 50, -25) gives X from -24 to 25, so the axis meets negative, zero and
             // positive values, and the dropped Y points lie below the cutoff of 3.
             c.XAxisType(LogLinear);
             c.YAxisType(LogLinear);
             c.YAxisCutoff(3);
         }},
        {"smaller after larger", {Wide(3, 40, 0), Wide(1, 10, 5)}},
        {"larger after smaller", {Wide(1, 10, 5), Wide(4, 60, 0)}},
        {"more than 128 series", {Wide(130, 5, 0)}},
        {"legends and options kept across registrations",
         {Wide(2, 10, 0), Wide(2, 12, 0)},
         [](ControlCore& c) {
             // The options need an existing series 2, so a small registration comes first. It uses
             // the Variant form in both passes, leaving only the later registrations to differ.
             c.RegisterData(Table(Wide(2, 3, 0)));
             c.SetSeriesOptions(1, 2, 255, "second", 3, 0, 4);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recreate();
        c.before(*control);
        for (const Rows& r : c.registrations) control->RegisterData(Table(r));
        // This must be a copy: the Recreate below replaces the control whose store it is.
        const SeriesStore byVariants = control->store;

        Recreate();
        c.before(*control);
        for (const Rows& r : c.registrations) control->RegisterData(Typed(r));
        // A reference is enough here, as the control stays in place until the comparisons are
        // done.
        const SeriesStore& typed = control->store;

        EXPECT_EQ(typed.GroupCount, byVariants.GroupCount);
        EXPECT_EQ(typed.SeriesCount, byVariants.SeriesCount);
        EXPECT_EQ(typed.MaxPoints, byVariants.MaxPoints);
        ExpectSameTable(typed.GroupTable, byVariants.GroupTable, "GroupTable");
        ExpectSameTable(typed.XData, byVariants.XData, "XData");
        ExpectSameTable(typed.YData, byVariants.YData, "YData");
        ExpectSameTable(typed.PointMarkers, byVariants.PointMarkers, "PointMarkers");
        ExpectSameTable(typed.PointMarkerColours, byVariants.PointMarkerColours, "PointMarkerColours");
        ExpectSameTable(typed.SeriesColour, byVariants.SeriesColour, "SeriesColour");
        ExpectSameTable(typed.SeriesLegend, byVariants.SeriesLegend, "SeriesLegend");
        ExpectSameTable(typed.SeriesSelectable, byVariants.SeriesSelectable, "SeriesSelectable");
        ExpectSameTable(typed.SeriesLineWeight, byVariants.SeriesLineWeight, "SeriesLineWeight");
    }
}

// Two groups, the second series one value short, read back as a host reads them.
TEST_F(TypedRegisterData, StoresTheValuesOfItsRows) {
    const Rows rows = {{1, 0, 1, 2}, {0, 5, 6, 7}, {0, 8, 9, kEmpty}, {1, 10, 20, 30}, {0, 1, 2, 3}};
    control->RegisterData(Typed(rows));
    const SeriesStore& st = control->store;
    EXPECT_EQ(st.GroupCount, 2);
    EXPECT_EQ(st.SeriesCount, 3);
    // X values are stored by group and point, Y values by series and point, so this is the first X
    // of group 2.
    EXPECT_EQ(st.XData.at(2, 1), 10);
    EXPECT_EQ(st.YData.at(1, 3), 7);
    // Column 0 lies before the first point; the row's first value, 1, must not slip into it.
    EXPECT_EQ(st.YData.at(3, 0), 0);
    // Group 1 takes series 1 and 2, so group 2 begins at series 3.
    EXPECT_EQ(st.GroupTable.at(2, 1), 3);
}
