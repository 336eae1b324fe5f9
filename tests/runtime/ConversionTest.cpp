// Conversions and errors as a host sees them through the control's members.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DuzezEvivaDiroduv/runtime/Array.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "DuzezEvivaDiroduv/runtime/Error.h"
#include "DuzezEvivaDiroduv/runtime/Variant.h"

using namespace DuzezEvivaDiroduv;

namespace {

// Gives the number of the RuntimeError that f raises, or 0 when f returns normally. Exceptions of
// other types pass through and fail the test.
int32_t ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

}  // namespace

TEST(Conversion, IntegersRoundHalvesToEven) {
    struct Case { double in; int32_t out; };
    // Both neighbours of a tie appear: 1.5 goes up to 2 and 2.5 down to 2. The last value shows
    // that rounding comes before the range check, as 32767.4 still fits an Integer.
    for (Case c : {Case{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                   {2.4999, 2}, {2.5001, 3}, {32767.4, 32767}}) {
        EXPECT_EQ(ToInteger(c.in), c.out) << c.in;
        EXPECT_EQ(ToLong(c.in), c.out) << c.in;
    }
}

TEST(Conversion, LongsReachBothEndsOfTheirRangeAndNoFurther) {
    // The two ends differ because ties go to the even number. The lowest Long is even, so half
    // below it rounds back into range; the highest is odd, so 2147483647.5 rounds up and out.
    EXPECT_EQ(ToLong(-2147483648.5), INT32_MIN);  // half to even stays in range
    EXPECT_EQ(ToLong(2147483647.49), INT32_MAX);
    EXPECT_EQ(ToLong(-0.4), 0);
    for (double out : {-2147483649.0, 2147483648.0, 1e19, -1e300, double(INFINITY), -double(INFINITY)})
        EXPECT_EQ(ErrorOf([out] { ToLong(out); }), ErrorNumber::Overflow) << out;
}

TEST(Conversion, OverflowAndTypeMismatchRaise) {
    // Rounds to the even 32768, one too many; the next value rounds to -32769.
    EXPECT_EQ(ErrorOf([] { ToInteger(32767.5); }), ErrorNumber::Overflow);
    EXPECT_EQ(ErrorOf([] { ToInteger(-32768.6); }), ErrorNumber::Overflow);
    EXPECT_EQ(ErrorOf([] { ToLong(2147483647.5); }), ErrorNumber::Overflow);
    // Not a number has no type mismatch of its own: it counts as out of range.
    EXPECT_EQ(ErrorOf([] { ToLong(std::nan("")); }), ErrorNumber::Overflow);
    EXPECT_EQ(ErrorOf([] { ToSingle(1e39); }), ErrorNumber::Overflow);
    EXPECT_EQ(ErrorOf([] { CLng(Variant(std::string("twelve"))); }), ErrorNumber::TypeMismatch);
    // Blanks around a number are ignored, and the result is rounded to even like any other value.
    EXPECT_EQ(CLng(Variant(std::string(" 12.5 "))), 12);
    EXPECT_EQ(CLng(Variant(std::string("&H10"))), 16);
}

TEST(Conversion, DivisionErrors) {
    EXPECT_EQ(ErrorOf([] { Divide(1, 0); }), ErrorNumber::DivisionByZero);
    // Zero over zero raises a different error from other divisions by zero.
    EXPECT_EQ(ErrorOf([] { Divide(0, 0); }), ErrorNumber::Overflow);
    EXPECT_DOUBLE_EQ(Divide(1, 4), 0.25);
}

TEST(Conversion, StandardMessagesAndSource) {
    try {
        Raise(ErrorNumber::SubscriptOutOfRange);
        // Reached only if Raise returns, which would otherwise pass unnoticed.
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Description(), "Subscript out of range");
        EXPECT_EQ(e.Source(), kErrorSource);
    }
    EXPECT_EQ(StandardMessage(6), "Overflow");
    EXPECT_EQ(StandardMessage(11), "Division by zero");
    EXPECT_EQ(StandardMessage(13), "Type mismatch");
    EXPECT_EQ(StandardMessage(438), "Object doesn't support this property or method");

    // Every number the control raises reaches the host with the platform's text.
    struct Case { int32_t number; const char* text; };
    for (Case c : {Case{5, "Invalid procedure call or argument"}, {7, "Out of memory"},
                   {91, "Object variable or With block variable not set"}, {449, "Argument not optional"},
                   {450, "Wrong number of arguments or invalid property assignment"}}) {
        try {
            Raise(c.number);
            FAIL() << c.number;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), c.number);
            EXPECT_EQ(e.Description(), c.text) << c.number;
        }
    }
}

TEST(Conversion, GeneralFormatIsShortestReadBack) {
    EXPECT_EQ(GeneralFormat(2.0f), "2");
    EXPECT_EQ(GeneralFormat(0.5f), "0.5");
    // The text is the shortest that reads back as the same float; widened to double, 0.1f would
    // show further digits.
    EXPECT_EQ(GeneralFormat(0.1f), "0.1");
    EXPECT_EQ(GeneralFormat(-1234.5f), "-1234.5");
    // A tie goes to the even digit here as well.
    EXPECT_EQ(FormatFixed(2.5, 0), "2");
    EXPECT_EQ(FormatFixed(0.1235, 3), "0.124");
}

TEST(Arrays, KeepHostBoundsAndCheckIndices) {
    // The arguments are lower and upper bound of each dimension in turn: 3 to 5, then -1 to 1.
    auto a = Array<double>::Dim2(3, 5, -1, 1);
    EXPECT_EQ(a.LBound(1), 3);
    EXPECT_EQ(a.UBound(2), 1);
    a.at(5, -1) = 7;
    EXPECT_EQ(a.at(5, -1), 7);
    EXPECT_EQ(ErrorOf([&] { a.at(6, 0); }), ErrorNumber::SubscriptOutOfRange);
    // The first index is valid here, so the second dimension must be checked by itself.
    EXPECT_EQ(ErrorOf([&] { a.at(3, 2); }), ErrorNumber::SubscriptOutOfRange);
    auto b = Array<int32_t>::Dim1(1, 2);
    b.at(2) = 9;
    // The argument is the new upper bound. Element 2 keeps its value and the added elements start
    // at zero.
    b.RedimPreserve(4);
    EXPECT_EQ(b.at(2), 9);
    EXPECT_EQ(b.at(4), 0);
    // About 10^10 elements, more than 32 bits can count; the product must not wrap round to a
    // small size that could be allocated.
    EXPECT_EQ(ErrorOf([] { Array<char>::Dim2(0, 100000, 0, 100000); }), ErrorNumber::OutOfMemory);
}

TEST(Conversion, RoundingKeepsLargeAndSpecialValues) {
    // Adding 0.5 and taking the floor would fail here: at this size the sum itself is rounded, to
    // the next even number.
    EXPECT_EQ(RoundHalfEven(4503599627370497.0), 4503599627370497.0);  // beyond 2^52 already whole
    EXPECT_EQ(RoundHalfEven(-1e300), -1e300);
    // The largest double below one half. Adding 0.5 to it gives exactly 1, so that shortcut would
    // return 1.
    EXPECT_EQ(RoundHalfEven(0.49999999999999994), 0.0);
    EXPECT_EQ(RoundHalfEven(-2.5), -2.0);
    EXPECT_EQ(RoundHalfEven(1e15 + 0.5), 1e15);
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""))));
    EXPECT_TRUE(std::isinf(RoundHalfEven(-INFINITY)));
}
