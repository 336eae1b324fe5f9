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
        {"numbers spelled every way JSON allows, loosely spaced",
         {"{\"call\": \"RegisterData\", \"args\": [ [ [1, 0, -0, 2e3, 9007199254740993, 12345678901234567890] ,\t"
          "[0, -4.25E-2, 5e-324, 1e308, -9223372036854775808, 100E+0] ] ]}"},
         {"{\"call\": \"RegisterData\", \"args\": [ [ [1, 0, -0, 2e3, 9007199254740993, 12345678901234567890] ,\t"
          "[0, {\"R8\": -4.25E-2}, 5e-324, 1e308, -9223372036854775808, 100E+0] ] ]}"}},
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

// The rows are read from the request's text as they stand; the answer is
// the one the parsed request gets, down to each number's spelling, and a
// line the reader leaves alone (another shape, loose or broken JSON, a key
// with escapes) gets the answer and the error it always got.
TEST(AutomateRegisterData, RowsReadFromTheTextAnswerAsTheParsedRequest) {
    struct Case {
        const char* request;
        const char* answer;
    };
    const Case cases[] = {
        {R"({"call": "RegisterData", "args": [[[1, 0, -0, 1.50, 2e3, -4.25E-2, 9007199254740993, 12345678901234567890, 1e308, 5e-324, null], [0, 0.1, 0.2, 0.30000000000000004, -1e-7, 123456789012, -9223372036854775808, 9223372036854775807, 100E+0, 7.0e1, 3]]]})",
         R"({"ok": true, "args": [[[1, 0, 0, 1.5, 2000, -0.0425, 9007199254740993, 12345678901234567168, 1e+308, 5e-324, null], [0, 0.1, 0.2, 0.30000000000000004, -1e-07, 123456789012, -9223372036854775808, 9223372036854775807, 100, 70, 3]]]})"},
        {"{\"call\":\"RegisterData\",\"args\":[ [ [ 1 ,2 ] , [0,\t3 ] ] ] , \"id\": 7}",
         R"({"ok": true, "id": 7, "args": [[[1, 2], [0, 3]]]})"},
        {R"({"id": "x", "args": [[[1, 2], [0, 3]]], "call": "registerdata"})",
         R"({"ok": true, "id": "x", "args": [[[1, 2], [0, 3]]]})"},
        {R"({"call": "RegisterData", "args": [[[1, 1e400], [0, 3]]]})",
         R"({"ok": false, "error": {"number": -1, "source": "graphctl", "description": "not valid JSON: illegal number at offset 44"}})"},
        {R"({"call": "RegisterData", "args": [[[1, 01], [0, 3]]]})",
         R"({"ok": false, "error": {"number": -1, "source": "graphctl", "description": "not valid JSON: missing value separator at offset 41"}})"},
        {R"({"call": "RegisterData", "args": [[[1, 2], [0, 3]]], })",
         R"({"ok": false, "error": {"number": -1, "source": "graphctl", "description": "not valid JSON: object is missing after a comma at offset 54"}})"},
        {R"({"call": "RegisterData", "args": [[[1, 2], [0, 3]]])",
         R"({"ok": false, "error": {"number": -1, "source": "graphctl", "description": "not valid JSON: unterminated object at offset 51"}})"},
        {R"({"let": "RegisterData", "args": [[[1, 2], [0, 3]]], "value": 1})",
         R"({"ok": false, "error": {"number": 438, "source": "DuzezEvivaDiroduv", "description": "Object doesn't support this property or method"}})"},
        {R"({"call": "Refresh", "args": [[[1, 2], [0, 3]]]})",
         R"({"ok": false, "error": {"number": 450, "source": "DuzezEvivaDiroduv", "description": "Wrong number of arguments or invalid property assignment"}})"},
        {R"({"call": "RegisterData", "args": [[[1, 2], [0, 3]], 5]})",
         R"({"ok": false, "error": {"number": 450, "source": "DuzezEvivaDiroduv", "description": "Wrong number of arguments or invalid property assignment"}})"},
        {R"({"call": "RegisterData", "args": [[[1, 2], [0, true]]]})", R"({"ok": true, "args": [[[1, 2], [0, true]]]})"},
        {R"({"call": "RegisterData", "args": [[[]]]})", R"({"ok": true, "args": [[[]]]})"},
        {R"({"call": "RegisterData", "a\u0072gs": [[[1, 2], [0, 3]]]})", R"({"ok": true, "args": [[[1, 2], [0, 3]]]})"},
        {R"({"call": "RegisterData", "args": [[[1, 2], [0, .5]]]})", R"({"ok": true, "args": [[[1, 2], [0, 0.5]]]})"},
        {R"({"call": "RegisterData", "args": [[[1, 2], [0, 1e]]]})",
         R"({"ok": false, "error": {"number": -1, "source": "graphctl", "description": "not valid JSON: illegal number at offset 49"}})"},
        {R"({"call": "RegisterData", "args": [[[1, 2], [0, 3]]], "args": [[[1, 5], [0, 6]]]})",
         R"({"ok": true, "args": [[[1, 5], [0, 6]]]})"},
        {R"({"call": "RegisterData", "note": "a [\"list\"] in a text", "args": [[[1, 2], [0, 3]]], "more": {"a": [1, {"b": "}"}]}})",
         R"({"ok": true, "args": [[[1, 2], [0, 3]]]})"},
    };
    std::vector<std::string> requests;
    for (const Case& c : cases) requests.push_back(c.request);
    const std::vector<std::string> answers = Responses(RunAutomate(requests));
    ASSERT_EQ(answers.size(), std::size(cases));
    for (size_t i = 0; i < answers.size(); ++i) EXPECT_EQ(answers[i], cases[i].answer) << cases[i].request;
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
