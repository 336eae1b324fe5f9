// Per-series options: what each argument changes, and the messages the
// user sees for a group or series that does not exist.
#include <gtest/gtest.h>

#include "support/ControlFixture.h"
#include "support/DataTable.h"

using namespace DuzezEvivaDiroduv;
using testdata::ErrorOf;
using testdata::Table;

// Exercises SetSeriesOptions and set_pen_colour on a control that SetUp fills afresh for each
// test. Callers name a series by group and by position within that group, while the store numbers
// series straight through, so group 1 owns series 1 and 2 and group 2 owns 3 and 4. Tests call the
// control, then read its store through St() and the recorded prompts. A bad group or position ends
// in a message box, whereas an overflow or a bad pen index raises an error.
class SeriesOptions : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        // Two groups of two series, three points each.
        control->RegisterData(Table({{1, 1, 2, 3}, {0, 1, 2, 3}, {0, 4, 5, 6}, {1, 1, 2, 3}, {0, 1, 1, 1}, {0, 2, 2, 2}}));
    }
    const SeriesStore& St() const { return control->store; }
};

TEST_F(SeriesOptions, InvalidGroupOrSeriesShowsAMessageAndChangesNothing) {
    struct Case { int32_t group, series; const char* message; };
    // Position 3 in group 1 must be refused even though the store has a series 3, because that one
    // belongs to group 2.
    for (Case k : {Case{0, 1, "The group number is invalid"}, {3, 1, "The group number is invalid"},
                   {-1, 1, "The group number is invalid"}, {1, 3, "The series index is invalid"},
                   {1, 0, "The series index is invalid"}, {2, 3, "The series index is invalid"},
                   {2, -1, "The series index is invalid"}}) {
        // Recorded prompts pile up across calls, and the checks below compare the whole list, so
        // each case starts empty.
        prompts.msgboxTexts.clear();
        prompts.msgboxButtons.clear();
        control->SetSeriesOptions(k.group, k.series, 12345, "legend", 3, 0, 4);
        EXPECT_EQ(prompts.msgboxTexts, std::vector<std::string>{k.message}) << k.group << "," << k.series;
        EXPECT_EQ(prompts.msgboxButtons, std::vector<platform::MsgBoxButtons>{platform::MsgBoxButtons::OK});
        // All four series are checked, since a wrongly resolved number could write to a neighbour.
        for (int32_t s = 1; s <= 4; ++s) {
            EXPECT_NE(St().SeriesColour.at(s), 12345);
            EXPECT_EQ(St().SeriesLegend.at(s), "");
            EXPECT_EQ(St().SeriesSelectable.at(s), 1);
            EXPECT_EQ(St().PointMarkers.at(s, 1), 0);
        }
    }
}

TEST_F(SeriesOptions, GivenOptionsApplyToTheSeriesOfThatGroup) {
    // Group 2 starts at series 3, so its second series is 3 + 2 - 1 = 4.
    control->SetSeriesOptions(2, 2, 12345, "Reference", 3, 0, 4);
    EXPECT_TRUE(prompts.msgboxTexts.empty());
    EXPECT_EQ(St().SeriesColour.at(4), 12345);
    EXPECT_EQ(St().SeriesLegend.at(4), "Reference");
    EXPECT_EQ(St().SeriesSelectable.at(4), 0);
    EXPECT_EQ(St().SeriesLineWeight.at(4), 4);
    // One marker argument fills all three points of the series.
    for (int32_t j = 1; j <= 3; ++j) EXPECT_EQ(St().PointMarkers.at(4, j), 3);
    EXPECT_EQ(St().PointMarkers.at(3, 1), 0);
    EXPECT_EQ(St().SeriesLegend.at(3), "");

    // Any nonzero selectable value is expected to be stored as 1, here 5.
    control->SetSeriesOptions(2, 2, -1, "", 0, 5);
    EXPECT_EQ(St().SeriesSelectable.at(4), 1);
}

TEST_F(SeriesOptions, OmittedOptionsLeaveAllButTheLineWeight) {
    control->SetSeriesOptions(1, 1, 777, "Signal", 2, 0, 6);
    // Line weight has no "keep" default: omitting it takes the 6 back to 1, while the other
    // options survive.
    control->SetSeriesOptions(1, 1);
    EXPECT_EQ(St().SeriesColour.at(1), 777);
    EXPECT_EQ(St().SeriesLegend.at(1), "Signal");
    EXPECT_EQ(St().PointMarkers.at(1, 2), 2);
    EXPECT_EQ(St().SeriesSelectable.at(1), 0);
    EXPECT_EQ(St().SeriesLineWeight.at(1), 1);
    control->SetSeriesOptions(1, 1, -1, "", 0, -1, 0);
    EXPECT_EQ(St().SeriesLineWeight.at(1), 1);
}

TEST_F(SeriesOptions, PenColourTable) {
    struct Case { int32_t index, colour; };
    // Indexes wrap by remainder of 16: 16 gives the colour of 0, 17 that of 1, and -16 leaves
    // remainder 0, so it is valid too.
    for (Case k : {Case{0, 16744192}, {1, 255}, {2, 65280}, {3, 16711680}, {4, 16711935}, {5, 65535},
                   {6, 16776960}, {7, 11730739}, {8, 8421504}, {9, 16711680}, {10, 65280},
                   {11, 16776960}, {12, 255}, {13, 16711935}, {14, 65535}, {15, 32767}, {16, 16744192},
                   {17, 255}, {-16, 16744192}}) {
        int32_t pcol = -7;
        control->set_pen_colour(k.index, pcol);
        EXPECT_EQ(pcol, k.colour) << k.index;
    }
}

TEST_F(SeriesOptions, PenColourOfANegativeEntryIsAnInvalidArgument) {
    // These leave negative remainders (-1, -15, -1), which have no table entry.
    for (int32_t bad : {-1, -15, -17}) {
        int32_t pcol = -7;
        EXPECT_EQ(ErrorOf([&] { control->set_pen_colour(bad, pcol); }), ErrorNumber::InvalidProcedureCall);
        // The output keeps its starting -7, so the error comes before any write.
        EXPECT_EQ(pcol, -7);
    }
}

TEST_F(SeriesOptions, ASeriesNumberBeyondTheLongRangeIsAnOverflowAndChangesNothing) {
    // Group 2 starts at series 3, so 3 + 2147483647 does not fit a Long.
    EXPECT_EQ(ErrorOf([&] { control->SetSeriesOptions(2, 2147483647, 12345, "legend"); }), ErrorNumber::Overflow);
    // The overflow is raised as an error instead of the invalid-index message.
    EXPECT_TRUE(prompts.msgboxTexts.empty());
    for (int32_t s = 1; s <= 4; ++s) {
        EXPECT_NE(St().SeriesColour.at(s), 12345);
        EXPECT_EQ(St().SeriesLegend.at(s), "");
    }
}
