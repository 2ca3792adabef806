/*
 * Checks the conversions between numbers and field text: formatting with fixed decimals, and
 * lenient parsing that takes the number at the start and yields 0 when there is none.
 */
#include "platform/qt/FieldText.h"

#include <gtest/gtest.h>

namespace {

TEST(FieldText, FormatsWithAFixedNumberOfDecimals)
{
    EXPECT_EQ(FormatReal(12.5, 3), "12.500");
    EXPECT_EQ(FormatReal(0.0625, 3), "0.062");  // round half to even of the binary value
    EXPECT_EQ(FormatReal(25.4, 1), "25.4");
    EXPECT_EQ(FormatReal(-0.125, 3), "-0.125");
    EXPECT_EQ(FormatReal(7.0, 0), "7");
    // 39 digits, the point and 2 decimals make 42 characters.
    EXPECT_EQ(FormatReal(3.0e38, 2).size(), 42u);  // huge values still fit
    EXPECT_EQ(FormatInteger(-42), "-42");
}

TEST(FieldText, ReadsTheLeadingNumber)
{
    // Parsing stops at the first character that does not fit: "1,5" gives 1, and "2e" gives 2
    // because its exponent has no digits. An overflow such as "1e999" gives 0, not infinity.
    const std::pair<const char*, double> reals[] = {
        {"12.5", 12.5},   {"  7", 7.0},       {"+3.25", 3.25},  {"-2.75", -2.75},
        {".5", 0.5},      {"-.5", -0.5},      {"12.5in", 12.5}, {"1,5", 1.0},
        {"", 0.0},        {"abc", 0.0},       {"-", 0.0},       {"+-5", 0.0},
        {"nan", 0.0},     {"inf", 0.0},       {"-inf", 0.0},    {"1e999", 0.0},
        {"2e2", 200.0},   {"2e", 2.0},
    };
    for (const auto& [text, expected] : reals)
        EXPECT_EQ(ParseReal(text), expected) << '"' << text << '"';

    // The twenty nines exceed a 64-bit integer and give 0, not the largest value.
    const std::pair<const char*, long long> integers[] = {
        {"42", 42}, {" -7", -7}, {"+8", 8}, {"12.9", 12}, {"x1", 0}, {"", 0},
        {"99999999999999999999", 0},
    };
    for (const auto& [text, expected] : integers)
        EXPECT_EQ(ParseInteger(text), expected) << '"' << text << '"';
}

}  // namespace
