/*
 * Converts numbers to and from field text with to_chars and from_chars, which ignore the locale.
 * Both parsers first pass the text through NumberStart, then read as far as the number goes. A
 * failed conversion yields 0, which cannot be told apart from a typed 0.
 */
#include "platform/qt/FieldText.h"

#include <charconv>
#include <cmath>

namespace {

// The text from its first non-blank character, without a leading "+".
std::string_view NumberStart(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    // from_chars accepts no "+", so one is removed here. "+-5" keeps its plus and therefore reads
    // as 0 instead of -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-')
        text.remove_prefix(1);
    return text;
}

bool StartsLikeNumber(std::string_view text)
{
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    return !text.empty() && ((text.front() >= '0' && text.front() <= '9') || text.front() == '.');
}

}  // namespace

std::string FormatReal(double value, int decimals)
{
    char buffer[400];  // fixed notation of the largest double needs 309 digits
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

std::string FormatInteger(long long value)
{
    // The longest long long takes 20 characters with its sign.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

double ParseReal(std::string_view text)
{
    text = NumberStart(text);
    // from_chars would also read "inf" and "nan", which no field should hold.
    if (!StartsLikeNumber(text))
        return 0.0;
    double value = 0.0;
    // "12abc" gives 12, and "1e400" is out of range and gives 0.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0.0;
    return value;
}

long long ParseInteger(std::string_view text)
{
    text = NumberStart(text);
    long long value = 0;
    // Only digits count: "1e5" gives 1.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0;
}
