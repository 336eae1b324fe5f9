// Values between JSON and the control: conversions to declared types as the
// platform makes them, arrays with their bounds, typed Variants, fonts, and
// parameters that come back.
#include <gtest/gtest.h>

#include <QJsonArray>

#include "AutomateRun.h"

namespace automatetest {
namespace {

// Sends JSON requests to the automate mode and checks the replies, one per request and in request
// order. Two parameterized suites run tables of cases: one writes a property and reads it back,
// the other passes an array to the control and then inspects what was stored. The remaining tests
// cover data arrays, fonts, missing parameters and parameters passed by reference. Most
// comparisons are of the exact reply text, so spacing, key order and number formatting are part of
// what is checked. State carries over from one request to the next within a run, so the order of
// the requests matters.
struct LetCase {
    const char* property;
    const char* value;     // JSON as a host writes it
    const char* readBack;  // JSON of the Get that follows
};

class DeclaredTypeConversion : public ::testing::TestWithParam<LetCase> {};

TEST_P(DeclaredTypeConversion, LetThenGetShowsTheConvertedValue) {
    const LetCase c = GetParam();
    // The value is pasted in unquoted because it is already JSON: a case can hold a number, a
    // quoted string or a typed object such as {"I2": 7}. The property name gets its quotes here.
    const std::string let = std::string(R"({"let": ")") + c.property + R"(", "value": )" + c.value + "}";
    const std::string get = std::string(R"({"get": ")") + c.property + R"("})";
    const std::vector<std::string> r = Responses(RunAutomate({let, get}));
    // An assertion rather than an expectation, since the lines below index r and must not run on a
    // shorter list.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], R"({"ok": true})") << let;
    EXPECT_EQ(r[1], std::string(R"({"ok": true, "value": )") + c.readBack + "}") << let;
}

// MarkerSize shows conversion to a whole number: halves go to the even neighbour, so 2.5 gives 2
// but 3.5 gives 4, and true becomes -1, the platform's Boolean. XAxisMin shows single precision:
// 16777217 is 2^24 + 1, which a 32-bit float cannot hold, so 16777216 comes back. Title shows
// conversion to text, and DisplayLegend conversion to a Boolean from a number and from a word.
// BackColor must stay a negative signed number.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeclaredTypeConversion,
    ::testing::Values(LetCase{"MarkerSize", "2.5", "2"}, LetCase{"MarkerSize", "3.5", "4"},
                      LetCase{"MarkerSize", "-2.5", "-2"}, LetCase{"MarkerSize", R"(" 12 ")", "12"},
                      LetCase{"MarkerSize", "true", "-1"}, LetCase{"MarkerSize", "null", "0"},
                      LetCase{"MarkerSize", R"({"I2": 7})", "7"}, LetCase{"MarkerSize", R"({"R8": 6.5})", "6"},
                      LetCase{"MarkerSize", R"({"I4": 2147483647})", "2147483647"},
                      LetCase{"XAxisMin", "0.1", "0.1"}, LetCase{"XAxisMin", R"({"R4": 1e-7})", "1e-07"},
                      LetCase{"XAxisMin", "16777217", "16777216"}, LetCase{"XAxisMin", R"("1.25")", "1.25"},
                      LetCase{"XAxisMin", "-3.4e38", "-3.4e+38"}, LetCase{"Title", "12.5", R"("12.5")"},
                      LetCase{"Title", "true", R"("True")"}, LetCase{"Title", R"("Zürich \"A\"")", R"("Zürich \"A\"")"},
                      LetCase{"DisplayLegend", "1", "true"}, LetCase{"DisplayLegend", R"("False")", "false"},
                      LetCase{"BackColor", "-2147483633", "-2147483633"}));

// A replayed stream is kept as the host gave it, so inspecting it shows how
// the request's values arrived: element types, bounds and nesting.
struct StreamCase {
    const char* given;     // the GraphicsStream argument: a clipping record (kind 1) and extra elements
    const char* observed;  // StreamRecords afterwards
};

class VariantArrayMapping : public ::testing::TestWithParam<StreamCase> {};

// The first request picks a recording host, the second passes the array as the third argument of
// the call, and the third reads back what was kept. The expected text therefore shows the array
// after it was parsed, not an echo of the request.
TEST_P(VariantArrayMapping, ArrivesWithItsTypesAndBounds) {
    const StreamCase c = GetParam();
    const std::vector<std::string> r = Responses(RunAutomate({
        R"({"host": "dc", "kind": "record"})",
        std::string(R"({"call": "DrawGraphicsStream", "args": [1, 5, )") + c.given +
            R"(, false, 100, 100, 1, 0, 0]})",
        R"({"host": "inspect", "field": "StreamRecords"})",
    }));
    ASSERT_EQ(r.size(), 3u);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The rest of the echoed arguments is left to the next check.
    EXPECT_EQ(r[1].rfind(R"({"ok": true, "args": [1, 5, )", 0), 0u) << r[1];
    EXPECT_EQ(r[2], std::string(R"({"ok": true, "value": )") + c.observed + "}");
}

// An untyped number arrives as a double, so 2.5 is reported as {"R8": 2.5}, while typed numbers
// keep their type and strings, Booleans and null stay bare. A lower bound given as the single
// number 1 is reported as the list [1]. Zero-based arrays come back as plain lists. With bounds
// [1, -1] the items [[5, 6]] have first index 1 and second indexes -1 and 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, VariantArrayMapping,
    ::testing::Values(
        StreamCase{R"([null, {"I2": 1}, {"R4": 0}, {"R4": 100}, {"R4": 0}, {"R4": 100}, "text", true, {"I4": -7}, 2.5])",
                   R"([null, {"I2": 1}, {"R4": 0}, {"R4": 100}, {"R4": 0}, {"R4": 100}, "text", true, {"I4": -7}, {"R8": 2.5}])"},
        StreamCase{R"({"lbound": [1], "items": [1, 0, 100, 0, 100, {"R4": 0.1}]})",
                   R"({"lbound": [1], "items": [{"R8": 1}, {"R8": 0}, {"R8": 100}, {"R8": 0}, {"R8": 100}, {"R4": 0.1}]})"},
        StreamCase{R"({"lbound": 1, "items": [1, 0, 100, 0, 100]})",
                   R"({"lbound": [1], "items": [{"R8": 1}, {"R8": 0}, {"R8": 100}, {"R8": 0}, {"R8": 100}]})"},
        StreamCase{R"([null, 1, 0, 100, 0, 100, [[1, 2], [3, 4]], [1, [2], []]])",
                   R"([null, {"R8": 1}, {"R8": 0}, {"R8": 100}, {"R8": 0}, {"R8": 100}, [[{"R8": 1}, {"R8": 2}], [{"R8": 3}, {"R8": 4}]], [{"R8": 1}, [{"R8": 2}], []]])"},
        StreamCase{R"([null, 1, 0, 100, 0, 100, {"lbound": [1, -1], "items": [[5, 6]]}])",
                   R"([null, {"R8": 1}, {"R8": 0}, {"R8": 100}, {"R8": 0}, {"R8": 100}, {"lbound": [1, -1], "items": [[{"R8": 5}, {"R8": 6}]]}])"}));

// Three inner lists of four cells each form one 3 by 4 array. Its last two rows reappear as the
// rows of YData, where the null cell has become -1e+32. The bounds are checked with the values:
// YData counts its rows from 1 and its columns from 0.
TEST(AutomateValues, ListOfEqualListsIsATwoDimensionalArray) {
    const std::vector<std::string> r = Responses(RunAutomate({
        R"({"call": "RegisterData", "args": [[[1, 0, 1, 2], [0, 5, 6, 7], [0, 8, 9, null]]]})",
        R"({"host": "inspect", "field": "GroupTable"})",
        R"({"host": "inspect", "field": "YData"})",
    }));
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1], R"({"ok": true, "value": {"lbound": [1, 1], "items": [[1, 2, 3]]}})");
    EXPECT_EQ(r[2], R"({"ok": true, "value": {"lbound": [1, 0], "items": [[0, 5, 6, 7], [0, 8, 9, -1e+32]]}})");
}

// The request names only Name, Size and Italic; the reply must list the other three attributes
// too, as false.
TEST(AutomateValues, FontObjectsComeWithAllSixAttributes) {
    const std::vector<std::string> r = Responses(RunAutomate({
        R"({"set": "Font", "value": {"font": {"Name": "Courier New", "Size": 10.5, "Italic": true}}})",
        R"({"get": "Font"})",
    }));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1], R"({"ok": true, "value": {"font": {"Name": "Courier New", "Size": 10.5, "Bold": false, "Italic": true, "Underline": false, "Strikethrough": false}}})");
}

// The property is set once, by reference to the named font. The later request changes only Size,
// so a reply with size 16 and the old Name and Bold proves that the property still refers to the
// host's font and that attributes left out of a change are kept.
TEST(AutomateValues, SharedFontChangedByTheHostIsSeenThroughTheProperty) {
    const std::vector<std::string> r = Responses(RunAutomate({
        R"({"host": "font", "name": "heading", "Name": "Arial", "Size": 12, "Bold": true})",
        R"({"set": "TitleFont", "value": {"fontref": "heading"}})",
        R"({"host": "font", "name": "heading", "Size": 16})",
        R"({"get": "TitleFont"})",
    }));
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[3], R"({"ok": true, "value": {"font": {"Name": "Arial", "Size": 16, "Bold": true, "Italic": false, "Underline": false, "Strikethrough": false}}})");
}

// The third argument is marked as missing, and its echo must be that same marker, not the default
// that was used in its place. The two inspections then show the effect of the call on series 1.
TEST(AutomateValues, MissingParametersTakeTheirDefaultsAndAreEchoedAsGiven) {
    const std::vector<std::string> r = Responses(RunAutomate({
        R"({"call": "RegisterData", "args": [[[1, 0, 1, 2], [0, 5, 6, 7]]]})",
        R"({"call": "SetSeriesOptions", "args": [1, 1, {"missing": true}, "Legend A"]})",
        R"({"host": "inspect", "field": "SeriesLegend"})",
        R"({"host": "inspect", "field": "SeriesColour"})",
    }));
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1], R"({"ok": true, "args": [1, 1, {"missing": true}, "Legend A"]})");
    const QJsonArray legends = Parse(r[2]).value("value").toArray();
    // Guards the access to element 1 below, which is where the legend of series 1 is found.
    ASSERT_GT(legends.size(), 1);
    EXPECT_EQ(legends[1].toString().toStdString(), "Legend A");
    EXPECT_EQ(Parse(r[3]).value("value").toArray()[1].toInt(), 0) << "PlotColor -1 leaves the colour";
}

// The first query runs before there is data or a selection, so its arguments must return
// untouched, including the fraction in 1.5 and the I2 type. After data, a refresh and a selection
// of 1, 1, 2, the same query sent with zeros must return those three numbers in their place. The
// last request reads the selection by another route, to confirm it.
TEST(AutomateValues, ByReferenceParametersComeBackWritten) {
    const std::vector<std::string> r = Responses(RunAutomate({
        R"({"get": "SelectPoint", "args": [1.5, 0, {"I2": 3}]})",
        R"({"call": "RegisterData", "args": [[[1, 0, 1, 2], [0, 5, 6, 7]]]})",
        R"({"call": "Refresh"})",
        R"({"let": "SelectPoint", "args": [1, 1, 2], "value": true})",
        R"({"get": "SelectPoint", "args": [0, 0, 0]})",
        R"({"host": "inspect", "field": "SelectedPoint"})",
    }));
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0], R"({"ok": true, "value": false, "args": [1.5, 0, {"I2": 3}]})") << "nothing selected, nothing written";
    EXPECT_EQ(r[4], R"({"ok": true, "value": true, "args": [1, 1, 2]})");
    EXPECT_EQ(r[5], R"({"ok": true, "value": [1, 1, 2]})");
}

// The argument 0 is only a place for the control to write the count. The count is the index of the
// last element, not the number of elements: a count of 20 means 21 elements, with element 0 null
// and the records starting at element 1.
TEST(AutomateValues, GraphicsStreamIsTypedAndItsCountComesBack) {
    const std::vector<std::string> r = Responses(RunAutomate({
        R"({"call": "RegisterData", "args": [[[1, 0, 1, 2], [0, 5, 6, 7]]]})",
        R"({"get": "GraphicsStream", "args": [0]})",
    }));
    ASSERT_EQ(r.size(), 2u);
    const QJsonObject o = Parse(r[1]);
    const QJsonArray stream = o.value("value").toArray();
    const int count = o.value("args").toArray()[0].toInt();
    EXPECT_GT(count, 0);
    EXPECT_EQ(stream.size(), count + 1) << "elements 0 to count";
    EXPECT_TRUE(stream[0].isNull());
    EXPECT_EQ(stream[1].toObject().value("I2").toInt(), 1) << "a clipping record first";
}

}  // namespace
}  // namespace automatetest
