// RegisterData through the protocol: a list of rows holding only numbers and
// nulls is read straight into doubles. It must leave the store that the same
// array leaves when one of its numbers is written as a typed number (which
// takes the Variant form), and answer the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AutomateRun.h"

namespace automatetest {
namespace {

const char* const kFields[] = {"GroupCount", "SeriesCount", "MaxPoints", "GroupTable", "XData",
                               "YData",      "PointMarkers", "SeriesColour"};

// The answers of a registration and of reading the store back.
std::vector<std::string> StoreAfter(const std::vector<std::string>& registrations) {
    std::vector<std::string> requests = registrations;
    for (const char* f : kFields) requests.push_back(std::string(R"({"host": "inspect", "field": ")") + f + R"("})");
    return Responses(RunAutomate(requests));
}

TEST(AutomateRegisterData, NumbersOnlyLeaveTheStoreOfTheVariantForm) {
    struct Case {
        const char* what;
        std::vector<std::string> plain, typed;  // the same arrays; `typed` has an {"R8": ...} in each
    };
    const Case cases[] = {
        {"two groups with a gap",
         {R"({"call": "RegisterData", "args": [[[1, 0, 1, 2], [0, 5, 6, 7], [0, 8, 9, null], [1, 10, 20, 30], [0, 1, 2, 3]]]})"},
         {R"({"call": "RegisterData", "args": [[[1, 0, 1, 2], [0, 5, {"R8": 6}, 7], [0, 8, 9, null], [1, 10, 20, 30], [0, 1, 2, 3]]]})"}},
        {"null tags, DataNull, a smaller array after a larger one",
         {R"({"call": "RegisterData", "args": [[[null, 1, 2, 3, 4], [-2, -999, 2.5, 1e300, -4], [null, 1, 1, 1, 1]]]})",
          R"({"call": "RegisterData", "args": [[[0, 1.5, null, 9], [0, 3, 4, 5]]]})"},
         {R"({"call": "RegisterData", "args": [[[null, 1, 2, 3, 4], [-2, -999, {"R8": 2.5}, 1e300, -4], [null, 1, 1, 1, 1]]]})",
          R"({"call": "RegisterData", "args": [[[0, {"R8": 1.5}, null, 9], [0, 3, 4, 5]]]})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> plain = StoreAfter(c.plain), typed = StoreAfter(c.typed);
        ASSERT_EQ(plain.size(), typed.size());
        for (size_t i = c.plain.size(); i < plain.size(); ++i) EXPECT_EQ(plain[i], typed[i]);
        // The answer echoes the array as it was sent.
        EXPECT_EQ(plain[0].rfind(R"({"ok": true, "args": [[[)", 0), 0u) << plain[0];
    }
}

TEST(AutomateRegisterData, RaggedRowsAndTextsStillTakeTheVariantForm) {
    const std::vector<std::string> r = StoreAfter({
        R"({"call": "RegisterData", "args": [[[0, 1, 2], [0, 5, 6]]]})",
        R"({"call": "RegisterData", "args": [[[0, 1, 2], [0, 5]]]})",          // ragged: no 2-D array, an empty store
    });
    EXPECT_EQ(r[2], R"({"ok": true, "value": 0})");  // GroupCount
    const std::vector<std::string> t = StoreAfter({R"({"call": "RegisterData", "args": [[[0, 1, 2], [0, "5", 6]]]})"});
    EXPECT_EQ(t[3], R"({"ok": true, "value": 2})");  // MaxPoints: the text reads as a number
}

}  // namespace
}  // namespace automatetest
