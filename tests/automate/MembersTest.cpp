// The interface as a late-bound host enumerates it.
#include <gtest/gtest.h>

#include <QJsonArray>

#include "AutomateRun.h"

namespace automatetest {
namespace {

// Asks a new session for the list of its members and events and compares the answer with tables
// written out by hand. Each test runs its own session through ListMembers, which hands back the
// two JSON arrays as one Listing, so the tests share no state. Names, kinds, ids and their
// sequence are all compared, so moving a row in a table is as much a change of the interface as
// renaming one. The parameters are checked for a single method, SetSeriesOptions.
struct Listing {
    QJsonArray members, events;
};

// gtest's ASSERT macros need a function returning void, so the count is checked with EXPECT and
// the empty case handled by hand. Without a response both arrays come back empty, and the callers
// fail on their own comparisons instead of reading r[0].
Listing ListMembers() {
    const std::vector<std::string> r = Responses(RunAutomate({R"({"host": "members"})"}));
    EXPECT_EQ(r.size(), 1u);
    const QJsonObject o = r.empty() ? QJsonObject() : Parse(r[0]);
    return {o.value("value").toArray(), o.value("events").toArray()};
}

// Gives "BackColor get" for the first entry. A missing key reads as an empty string, so a
// malformed entry shows up as a mismatch in the list.
std::string Entry(const QJsonValue& m) {
    const QJsonObject o = m.toObject();
    return o.value("name").toString().toStdString() + " " + o.value("kind").toString().toStdString();
}

TEST(AutomateMembers, InterfaceOrderWithEveryKindOfEveryProperty) {
    // Rows of the interface; "gl" is a Get then a Let, "lg" a Let then a Get,
    // "gs" a Get then a Set, "g" a Get alone, "m" a method.
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"BackColor", "gl"}, {"DrawMarker", "m"}, {"DrawText", "m"}, {"DrawRectangle", "m"},
        {"DrawPolygon", "m"}, {"ClearGraphics", "m"}, {"DrawGraphics", "m"}, {"DrawLine", "m"},
        {"ForeColor", "gl"}, {"YAxisMax", "gl"}, {"MarkerSize", "gl"}, {"XaxisZoomCentre", "gl"},
        {"XaxisZoomRange", "gl"}, {"XBaseLog", "gl"}, {"YBaseLog", "gl"}, {"YAxisMin", "gl"},
        {"YAxisZoomCentre", "gl"}, {"YAxisZoomRange", "gl"}, {"YAxisCutoff", "gl"}, {"XAxisCutoff", "gl"},
        {"DataNull", "gl"}, {"XAxisMin", "gl"}, {"XAxisMax", "gl"}, {"Enabled", "gl"},
        {"SelectPoint", "lg"}, {"ResetZoom", "m"}, {"Font", "gs"}, {"GraphicsStream", "g"},
        {"PointMarker", "gl"}, {"ChartType", "gl"}, {"XAxisScale", "g"}, {"XAxisType", "gl"},
        {"XAxisLabel", "gl"}, {"YAxisLabel", "gl"}, {"YAxisScale", "g"}, {"YAxisType", "gl"},
        {"SetSeriesOptions", "m"}, {"DrawGraphicsStream", "m"}, {"Refresh", "m"}, {"Clear", "m"},
        {"DisplayLegend", "gl"}, {"DisplayAxes", "gl"}, {"DoZoom", "gl"}, {"SetMargins", "gl"},
        {"YAxisTopMargin", "gl"}, {"YAxisBottomMargin", "gl"}, {"XAxisLeftMargin", "gl"},
        {"XAxisRightMargin", "gl"}, {"RegisterData", "m"}, {"set_pen_colour", "m"}, {"RegisterMarker", "m"},
        {"RegisterMarkerColour", "m"}, {"PlotPoints", "gl"}, {"Title", "gl"}, {"YTickInterval", "gl"},
        {"ZoomXSplit", "gl"}, {"ZoomXSplitLeft", "gl"}, {"ZoomXSplitRight", "gl"}, {"ZoomXType", "gl"},
        {"ZoomYSplit", "gl"}, {"ZoomYSplitTop", "gl"}, {"ZoomYSplitBottom", "gl"}, {"ZoomYType", "gl"},
        {"XTickInterval", "gl"}, {"TitleFont", "gs"}, {"BorderStyle", "gl"}, {"BackStyle", "gl"},
    };
    std::vector<std::string> expected;
    std::vector<int> expectedIds;
    // Counts table rows, not entries, and is raised before use: BackColor's get and let both
    // expect id 1, DrawMarker expects 2.
    int row = 0;
    for (const auto& [name, kinds] : rows) {
        ++row;
        for (const char* k = kinds; *k; ++k) {
            const char* kind = *k == 'g' ? "get" : *k == 'l' ? "let" : *k == 's' ? "set" : "method";
            expected.push_back(std::string(name) + " " + kind);
            // Font is row 27 but expects -512. It still uses up its number, so GraphicsStream
            // after it expects 28. TitleFont has no such exception and expects its row, 65.
            expectedIds.push_back(std::string(name) == "Font" ? -512 : row);
        }
    }
    // The 67 rows hold 48 with two letters and 19 with one: 96 + 19 = 115. A slip in the table
    // stops the test here, before it is compared with the program.
    ASSERT_EQ(expected.size(), 115u);
    // The control's own members follow the interface, numbered on from its rows.
    const std::vector<std::pair<const char*, const char*>> appended = {
        {"AutoTicks", "gl"}, {"XTickFixed", "gl"},       {"YTickFixed", "gl"}, {"XTickStep", "g"},
        {"YTickStep", "g"},  {"AutoRangePadding", "gl"}, {"GridLines", "gl"},  {"MouseZoom", "gl"},
        {"HoverReadout", "gl"}, {"ZoomBack", "m"},      {"ZoomForward", "m"},
        {"ExportSvg", "m"}, {"Antialiasing", "gl"}, {"XAxisMinExact", "gl"}, {"XAxisMaxExact", "gl"},
        {"YAxisMinExact", "gl"}, {"YAxisMaxExact", "gl"}, {"TimeZone", "gl"},
    };
    // row carries on from 67, so AutoTicks expects 68. This loop knows g, l and m; a property with
    // a Set needs the longer mapping used above.
    for (const auto& [name, kinds] : appended) {
        ++row;
        for (const char* k = kinds; *k; ++k) {
            expected.push_back(std::string(name) + " " + (*k == 'g' ? "get" : *k == 'l' ? "let" : "method"));
            expectedIds.push_back(row);
        }
    }

    const Listing l = ListMembers();
    std::vector<std::string> listed;
    std::vector<int> ids;
    // Names and ids go into separate lists so that a wrong id is reported apart from a wrong
    // order. A missing dispid reads as 0, which no row expects.
    for (const QJsonValue& m : l.members) {
        listed.push_back(Entry(m));
        ids.push_back(m.toObject().value("dispid").toInt());
    }
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(ids, expectedIds) << "a property's entries share one id; Font has the standard font id";
}

TEST(AutomateMembers, ParametersCarryTypesAndDefaults) {
    const Listing l = ListMembers();
    QJsonObject options;
    // If the method is not listed, options stays empty and the size check below stops the test
    // before params is indexed.
    for (const QJsonValue& m : l.members)
        if (m.toObject().value("name") == "SetSeriesOptions") options = m.toObject();
    const QJsonArray params = options.value("params").toArray();
    ASSERT_EQ(params.size(), 7);
    struct Expect {
        const char* name;
        const char* type;
        bool optional;
        // Compared for optional parameters; the two required ones hold a null that is not looked
        // at.
        QJsonValue def;
    };
    const Expect expect[] = {{"nGroup", "Long", false, QJsonValue()},   {"Series", "Long", false, QJsonValue()},
                             {"PlotColor", "Long", true, -1},           {"Legend", "String", true, ""},
                             {"iPlotMarker", "Long", true, 0},          {"iSelectable", "Long", true, -1},
                             {"LineWeight", "Long", true, 1}};
    // The bound must equal both the asserted size of params and the number of rows in expect.
    for (int i = 0; i < 7; ++i) {
        const QJsonObject p = params[i].toObject();
        EXPECT_EQ(p.value("name").toString().toStdString(), expect[i].name);
        EXPECT_EQ(p.value("type").toString().toStdString(), expect[i].type);
        EXPECT_EQ(p.value("optional").toBool(), expect[i].optional) << expect[i].name;
        EXPECT_TRUE(p.value("byref").toBool()) << expect[i].name;
        if (expect[i].optional) {
            EXPECT_EQ(p.value("default"), expect[i].def) << expect[i].name;
        }
    }
}

TEST(AutomateMembers, EventsInInterfaceOrderWithTheirIds) {
    const Listing l = ListMembers();
    std::vector<std::pair<std::string, int>> events;
    for (const QJsonValue& e : l.events)
        events.emplace_back(e.toObject().value("name").toString().toStdString(), e.toObject().value("dispid").toInt());
    // List order is not id order: PolygonSelected with 11 comes before ZoomChanged with 10.
    // Sorting by id would break the comparison.
    const std::vector<std::pair<std::string, int>> expected = {
        {"Click", 1},    {"DblClick", 2},   {"KeyDown", 3},        {"KeyPress", 4},
        {"KeyUp", 5},    {"MouseDown", 6},  {"MouseMove", 7},      {"MouseUp", 8},
        {"PointSelected", 9}, {"PolygonSelected", 11}, {"ZoomChanged", 10},
        {"PointHovered", 12}};  // the control's own event follows the interface's
    EXPECT_EQ(events, expected);
}

}  // namespace
}  // namespace automatetest
