// Numbers in the program's text files: "%f" of a double (fixed notation, six
// decimals) with a decimal point whatever the process locale; Qt adopts the
// user's locale, whose "%f" may write a comma.
#pragma once

#include <charconv>
#include <string>

inline void AppendFixed(std::string& out, double value)
{
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::fixed, 6);
    out.append(buffer, ec == std::errc{} ? end : buffer);
}
