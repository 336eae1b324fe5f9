// Axis coordinates of data values, their inverse, and drawing positions
// back to data, as the store, the mouse reports and the cutoff writes use them.
#include <gtest/gtest.h>

#include <cmath>

#include "support/DataTable.h"
#include "support/ControlFixture.h"

using namespace DuzezEvivaDiroduv;
using testdata::ErrorOf;

using Transforms = ControlFixture;

// The Y transform replaces missing values by the single mark -1e32, while X returns them as they
// are. Values near -999 and those far below it count as missing: -999.05 does, -998.8 does not.
TEST_F(Transforms, LinearAxesKeepValuesAndYMarksMissingOnes) {
    struct Case { double in, x, y; };
    for (Case k : {Case{2.5, 2.5, 2.5}, {-998.8, -998.8, -998.8}, {-999.05, -999.05, -1e32},
                   {-999, -999, -1e32}, {-2e30, -2e30, -1e32}, {0, 0, 0}}) {
        EXPECT_DOUBLE_EQ(control->AxisTransformX(k.in), k.x) << k.in;
        EXPECT_DOUBLE_EQ(control->AxisTransformY(k.in), k.y) << k.in;
        EXPECT_DOUBLE_EQ(control->AxisTransformX(Variant(k.in)), k.x) << k.in;
    }
}

TEST_F(Transforms, LogLinearIsLinearInsideTheCutoffAndLogarithmicOutside) {
    struct Case { float cutoff; double in, out; };
    // Up to the cutoff the result is value / cutoff; beyond it, 1 + log10(|value| / cutoff) with
    // the sign of the value. Both give 1 at the cutoff, so the axis has no jump. With cutoff 0.01,
    // 0.005 gives 0.5, 0.1 gives 1 + 1 = 2 and -1 gives -(1 + 2) = -3.
    for (Case k : {Case{1, 0.5, 0.5}, {1, 1, 1}, {1, 10, 2}, {1, 1000, 4}, {1, -10, -2}, {1, -1, -1},
                   {1, 0, 0}, {0.01f, 0.005, 0.5}, {0.01f, 0.1, 2}, {0.01f, -1, -3}}) {
        control->XAxisType(AxisTypes::LogLinear);
        control->YAxisType(AxisTypes::LogLinear);
        control->XAxisCutoff(k.cutoff);
        control->YAxisCutoff(k.cutoff);
        EXPECT_NEAR(control->AxisTransformX(k.in), k.out, 1e-6) << k.cutoff << " " << k.in;
        EXPECT_NEAR(control->AxisTransformY(k.in), k.out, 1e-6) << k.cutoff << " " << k.in;
    }
    // Below the missing threshold X passes through on either axis type.
    EXPECT_EQ(control->AxisTransformX(-2e30), -2e30);
    // Any nonzero type transforms.
    control->XAxisCutoff(1);
    control->XAxisType(7);
    // With the cutoff back at 1, 100 gives 1 + 2.
    EXPECT_NEAR(control->AxisTransformX(100.0), 3, 1e-6);
}

TEST_F(Transforms, InverseReturnsTheDataValue) {
    struct Case { double t, base, cutoff, value; };
    // Within -1 to 1 the value is t * cutoff; outside, cutoff * base^(|t| - 1) with the sign of t.
    // So -2.5 gives -10^1.5 = -31.6228, and 4 in base 2 gives 2^3 = 8.
    for (Case k : {Case{3, 10, 1, 100}, {-2.5, 10, 1, -31.6228}, {0.4, 10, 1, 0.4}, {-1, 10, 1, -1},
                   {2, 10, 0.01, 0.1}, {0.5, 10, 0.01, 0.005}, {4, 2, 1, 8}}) {
        EXPECT_NEAR(ControlCore::InverseTransform(k.t, k.base, k.cutoff), k.value, 1e-4) << k.t;
    }
    // 10^999999 exceeds every double and must raise instead of returning infinity.
    EXPECT_EQ(ErrorOf([] { ControlCore::InverseTransform(1e6, 10, 1); }), ErrorNumber::Overflow);
}

TEST_F(Transforms, NonNumbersAndImpossibleBasesRaise) {
    EXPECT_EQ(ErrorOf([&] { control->AxisTransformY(Variant("abc")); }), ErrorNumber::TypeMismatch);
    EXPECT_DOUBLE_EQ(control->AxisTransformY(Variant("12.5")), 12.5);
    control->YAxisType(AxisTypes::LogLinear);
    // The logarithm of base 1 is 0, and the transform divides by it. Only values beyond the cutoff
    // get that far, so 0.5 below still passes.
    control->YBaseLog(1);
    EXPECT_EQ(ErrorOf([&] { control->AxisTransformY(50.0); }), ErrorNumber::DivisionByZero);
    EXPECT_DOUBLE_EQ(control->AxisTransformY(0.5), 0.5);
}

// Sets the geometry a drawing would leave behind. The scales must agree with the rectangles: 4000
// units across for 10 data units is 400 each, and 3000 down for 3 is 1000 each.
class DrawingToData : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        ControlCore& c = *control;
        c.geo.PlotRect = {0, 1000, 5000, 500, 3500};
        c.geo.TransformedView = {0, 0, 10, 0, 3};
        c.geo.XAxisScale = 400;
        c.geo.YAxisScale = 1000;
    }
};

TEST_F(DrawingToData, PositionsMapBackWithTheirRegion) {
    struct Case { float x, y, xd, yd; int32_t inview; };
    // Drawing y grows downwards, so data y is measured from the bottom edge: (3500 - 2500) / 1000
    // = 1. The region adds up 1 for left, 2 for right, 4 for above and 8 for below, hence 9 for
    // left and below. Positions exactly on an edge count as inside.
    for (Case k : {Case{2000, 2500, 2.5, 1, 0}, {1000, 3500, 0, 0, 0}, {5000, 500, 10, 3, 0},
                   {900, 2500, -0.25, 1, 1}, {5100, 2500, 10.25, 1, 2}, {2000, 400, 2.5, 3.1f, 4},
                   {900, 3600, -0.25, -0.1f, 9}}) {
        float xd = -1, yd = -1;
        int32_t inview = -1;
        control->PixelToData(k.x, k.y, xd, yd, inview);
        EXPECT_FLOAT_EQ(xd, k.xd) << k.x << "," << k.y;
        EXPECT_FLOAT_EQ(yd, k.yd) << k.x << "," << k.y;
        EXPECT_EQ(inview, k.inview) << k.x << "," << k.y;
    }
}

TEST_F(DrawingToData, LogLinearAxesGiveDataValues) {
    control->XAxisType(AxisTypes::LogLinear);
    control->YAxisType(AxisTypes::LogLinear);
    float xd = 0, yd = 0;
    int32_t inview = -1;
    // (2200 - 1000) / 400 = 3 lies on the logarithmic part and (3500 - 3000) / 1000 = 0.5 on the
    // linear one.
    control->PixelToData(2200, 3000, xd, yd, inview);  // t = 3, 0.5
    EXPECT_NEAR(xd, 100, 1e-3);
    EXPECT_NEAR(yd, 0.5, 1e-6);
}

TEST_F(DrawingToData, NothingDrawnYetWritesNothing) {
    // A zero scale stands for no drawing. PixelToData must then leave the caller's variables
    // alone, which the odd starting values make visible.
    control->geo.XAxisScale = 0;
    float xd = 7, yd = 8;
    int32_t inview = 9;
    control->PixelToData(2000, 2500, xd, yd, inview);
    EXPECT_EQ(xd, 7);
    EXPECT_EQ(yd, 8);
    EXPECT_EQ(inview, 9);
}
