// What the drawing procedures leave in the graphics stream while recording:
// the records, their element types, and the growth of the list.
#include <gmock/gmock.h>

#include "RenderFixture.h"

namespace DuzezEvivaDiroduv::testing_render {
namespace {

using ::testing::IsEmpty;

// Starts each test with recording on and an empty list with room for 64 elements. Records lie end
// to end from element 1; element 0 stays unused, so StreamCount is also the index of the last
// element written.
class StreamRecording : public RenderFixture {
protected:
    void SetUp() override {
        // The base class creates the control, so it must run before the stream is touched.
        RenderFixture::SetUp();
        control->stream.StreamCount = 0;
        control->stream.StreamCapacity = 64;
        control->stream.StreamRecords = VariantArray::Dim1(0, 64);
        control->stream.StreamRecording = true;
    }
    const Variant& E(int32_t i) const { return control->stream.StreamRecords.at(i); }
    int32_t Count() const { return control->stream.StreamCount; }
};

// The elements from..from+types.size()-1 have these types.
void ExpectTypes(const VariantArray& a, int32_t from, std::initializer_list<VarType> types) {
    int32_t i = from;
    for (VarType t : types) {
        // Compared as numbers so that a failure prints them legibly.
        EXPECT_EQ(static_cast<int>(a.at(i).Type()), static_cast<int>(t)) << "element " << i;
        ++i;
    }
}

TEST_F(StreamRecording, LineRecordsItsClippedSegmentColourAndWidth) {
    control->dev.ClipRect = Quad{0, 0, 200, 0, 100};
    // The line enters the clip rectangle at x = 0, halfway along, where y is halfway from 50 to
    // 60. The recorded segment therefore runs from (0, 55) to the unchanged end (100, 60).
    control->DeviceLine(-100, 50, 100, 60, 255, 3);
    // One line takes seven elements: the kind, four coordinates, the colour and the width.
    ASSERT_EQ(Count(), 7);
    const VariantArray& a = control->stream.StreamRecords;
    EXPECT_TRUE(a.at(0).IsEmpty());
    ExpectTypes(a, 1, {VarType::Integer, VarType::Single, VarType::Single, VarType::Single,
                       VarType::Single, VarType::Long, VarType::Long});
    EXPECT_EQ(E(1).AsInteger(), 10);
    EXPECT_EQ(E(2).AsSingle(), 0);
    EXPECT_EQ(E(3).AsSingle(), 55);
    EXPECT_EQ(E(4).AsSingle(), 100);
    EXPECT_EQ(E(5).AsSingle(), 60);
    EXPECT_EQ(E(6).AsLong(), 255);
    EXPECT_EQ(E(7).AsLong(), 3);

    // Both ends have x below 0, the left edge of the clip rectangle.
    control->DeviceLine(-50, 10, -5, 90, 0, 1);  // wholly outside: no record
    EXPECT_EQ(Count(), 7);
    EXPECT_THAT(recorder.Log(), IsEmpty());
}

TEST_F(StreamRecording, RectangleRecordsAPolygonWithCopiesOfItsVertexArrays) {
    control->dev.ClipRect = Quad{0, 0, 200, 0, 100};
    control->dev.PenSpec.widthX = 4;
    // Unlike a line, a rectangle is not clipped before it is recorded: all of this one lies beyond
    // 200 and 100.
    control->DeviceRectangle(500, 600, 700, 800, 255, -1);  // outside, recorded all the same
    ASSERT_EQ(Count(), 7);
    const VariantArray& a = control->stream.StreamRecords;
    ExpectTypes(a, 1, {VarType::Integer, VarType::Long, VarType::SingleArray, VarType::SingleArray,
                       VarType::Long, VarType::Long, VarType::Long});
    EXPECT_EQ(E(1).AsInteger(), 12);
    EXPECT_EQ(E(2).AsLong(), 4);
    const SingleArray& xs = E(3).Singles();
    const SingleArray& ys = E(4).Singles();
    EXPECT_EQ(xs.LBound(), 0);
    EXPECT_EQ(xs.UBound(), 4);
    // The arrays run from 0 to 4 with the vertices from index 1, so element 0 is skipped. Taken
    // together, they go round the rectangle: (500, 600), (700, 600), (700, 800), (500, 800).
    EXPECT_EQ(std::vector<float>(xs.storage().begin() + 1, xs.storage().end()),
              (std::vector<float>{500, 700, 700, 500}));
    EXPECT_EQ(std::vector<float>(ys.storage().begin() + 1, ys.storage().end()),
              (std::vector<float>{600, 600, 800, 800}));
    EXPECT_EQ(E(5).AsLong(), 255);
    EXPECT_EQ(E(6).AsLong(), -1);
    EXPECT_EQ(E(7).AsLong(), 4);

    // A copy: drawing the next rectangle does not change the recorded one.
    control->DeviceRectangle(1, 2, 3, 4, 0, 0);
    EXPECT_EQ(E(3).Singles().at(1), 500);
    // Neither outline nor fill: nothing to draw, but the record is kept.
    control->DeviceRectangle(5, 6, 7, 8, -1, -1);
    // Three rectangles of seven elements each. The third starts at 1 + 2 * 7 = 15, which puts its
    // two colours at 19 and 20.
    EXPECT_EQ(Count(), 21);
    EXPECT_EQ(E(15).AsInteger(), 12);
    EXPECT_EQ(E(19).AsLong(), -1);
    EXPECT_EQ(E(20).AsLong(), -1);
    EXPECT_THAT(recorder.Log(), IsEmpty());
}

TEST_F(StreamRecording, TextMarkerAndClipRectangleRecords) {
    control->dev.ClipRect = Quad{0, 10, 20, 30, 40};
    // The record holds elements 1 to 4 of the Quad after its kind; element 0 is left out.
    control->RecordClipRect();
    control->DeviceText(90, 15, 25, "Level");
    control->PlotMarker(5, 6, 0, 255);    // draws nothing, recorded all the same
    control->PlotMarker(7, 8, -27, 1);
    control->PlotMarker(9, 10, 5, 2);
    // The clip rectangle, the text and each of the three markers take five elements, so the
    // records start at 1, 6, 11, 16 and 21.
    ASSERT_EQ(Count(), 5 + 5 + 3 * 5);
    const VariantArray& a = control->stream.StreamRecords;
    ExpectTypes(a, 1, {VarType::Integer, VarType::Single, VarType::Single, VarType::Single, VarType::Single});
    EXPECT_EQ(E(1).AsInteger(), 1);
    EXPECT_EQ(E(2).AsSingle(), 10);
    EXPECT_EQ(E(5).AsSingle(), 40);
    ExpectTypes(a, 6, {VarType::Integer, VarType::Single, VarType::Single, VarType::Single, VarType::String});
    EXPECT_EQ(E(6).AsInteger(), 14);
    EXPECT_EQ(E(7).AsSingle(), 90);
    EXPECT_EQ(E(10).AsString(), "Level");
    // Each row gives the first element of a marker's record, then the last two arguments of its
    // PlotMarker call.
    const int32_t markers[][3] = {{11, 0, 255}, {16, -27, 1}, {21, 5, 2}};
    for (const auto& m : markers) {
        ExpectTypes(a, m[0], {VarType::Integer, VarType::Single, VarType::Single, VarType::Long, VarType::Long});
        EXPECT_EQ(E(m[0]).AsInteger(), 11);
        EXPECT_EQ(E(m[0] + 3).AsLong(), m[1]);
        EXPECT_EQ(E(m[0] + 4).AsLong(), m[2]);
    }
    EXPECT_THAT(recorder.Log(), IsEmpty());

    // Outside recording the clipping rectangle leaves no record.
    control->stream.StreamRecording = false;
    control->RecordClipRect();
    // Still the 25 elements from before.
    EXPECT_EQ(Count(), 25);
}

TEST_F(StreamRecording, GrowsBySixtyFourKeepingWhatWasRecorded) {
    // Nine lines of seven elements fill 63 of the 64 places, so the list must not grow yet. Each
    // line uses its own number as coordinates and colour, which makes a lost or shifted record
    // visible later.
    for (int i = 1; i <= 9; ++i) control->DeviceLine(i, i, i, i, i, 1);
    EXPECT_EQ(Count(), 63);
    EXPECT_EQ(control->stream.StreamCapacity, 64);
    EXPECT_EQ(control->stream.StreamRecords.UBound(), 64);

    // The tenth record needs elements 64 to 70. It begins on the last element of the old list and
    // ends in the added part, so it checks both sides of the seam.
    control->DeviceLine(10, 10, 10, 10, 10, 1);
    EXPECT_EQ(Count(), 70);
    EXPECT_EQ(control->stream.StreamCapacity, 128);
    EXPECT_EQ(control->stream.StreamRecords.UBound(), 128);
    for (int i = 1; i <= 10; ++i) {
        const int32_t at = 1 + (i - 1) * 7;
        EXPECT_EQ(E(at).AsInteger(), 10) << "record " << i;
        EXPECT_EQ(E(at + 1).AsSingle(), i) << "record " << i;
        EXPECT_EQ(E(at + 5).AsLong(), i) << "record " << i;
    }
    // The first element after the last record; growing must leave it empty.
    EXPECT_TRUE(E(71).IsEmpty());
}

}  // namespace
}  // namespace DuzezEvivaDiroduv::testing_render
