// How numeric fields show and read their numbers. Independent of the user's
// locale: the point is always ".", so files, tests and fields agree.
#pragma once

#include <string>
#include <string_view>

std::string FormatReal(double value, int decimals);
std::string FormatInteger(long long value);

// The number the text starts with, after leading blanks and an optional
// sign; reading stops at the first character that cannot continue it. Text
// without a number, infinities, NaN and values out of range read as 0.
double ParseReal(std::string_view text);
long long ParseInteger(std::string_view text);
