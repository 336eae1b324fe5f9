// The sizes a session refuses: a control surface beyond the largest image,
// and a request line beyond the longest; each gets an error answer and the
// session goes on with what it had.
#include <gtest/gtest.h>

#include "AutomateRun.h"

namespace automatetest {
namespace {

TEST(AutomateLimits, SurfacesBeyondTheLargestImageAreRefusedAndTheInstanceStays) {
    const std::vector<std::string> r = Responses(RunAutomate({
        R"({"let": "Title", "value": "kept"})",
        R"({"host": "new", "width": 491520, "height": 1500})",     // 32768 pixels wide
        R"({"host": "new", "width": 150000, "height": 150000})",   // 10000 by 10000 pixels
        R"({"get": "Title"})",
        R"({"host": "resize", "width": 1500, "height": 1e7})",
        R"({"host": "resize", "width": 150000, "height": 150000})",
        R"({"call": "Refresh"})",
        R"({"host": "snapshot", "file": "/dev/null/none.png"})",
        R"({"host": "resize", "width": 491505, "height": 1500})",  // 32767 by 100 pixels fit
    }));
    ASSERT_EQ(r.size(), 9u);
    for (size_t i : {1u, 2u})
        EXPECT_NE(r[i].find("the control may"), std::string::npos) << r[i];
    EXPECT_EQ(r[3], R"({"ok": true, "value": "kept"})");
    for (size_t i : {4u, 5u}) {
        EXPECT_NE(r[i].find("\"number\": 380"), std::string::npos) << r[i];
        EXPECT_NE(r[i].find("the control may"), std::string::npos) << r[i];
    }
    EXPECT_EQ(r[6], R"({"ok": true})");
    EXPECT_EQ(r[8], R"({"ok": true})");
}

TEST(AutomateLimits, ALineBeyondTheLongestIsAnsweredWithAnErrorAndReadingGoesOn) {
    const std::string tooLong = R"({"get": "Title", "pad": ")" + std::string((64u << 20) + 10, 'x') + "\"}";
    const std::vector<std::string> r =
        Responses(RunAutomate({R"({"let": "Title", "value": "before"})", tooLong, R"({"get": "Title"})"}));
    ASSERT_EQ(r.size(), 3u);
    EXPECT_NE(r[1].find("the request line is longer than 67108864 bytes"), std::string::npos) << r[1].substr(0, 200);
    EXPECT_EQ(r[2], R"({"ok": true, "value": "before"})");
}

}  // namespace
}  // namespace automatetest
