// A recorded print job's pages as the tests compare them: without the date
// and time that page 1 carries.
#pragma once

#include "RecordingPrinter.h"
#include "TextMatch.h"

#include <string>
#include <vector>

inline std::vector<std::string> Dated(const std::vector<std::string>& page)
{
    std::vector<std::string> kept;
    for (const std::string& call : page)
        if (!Contains(call, R"(^text \d+ \d+ (Mon|Tue|Wed|Thu|Fri|Sat|Sun) )"))
            kept.push_back(call);
    return kept;
}

inline std::vector<std::vector<std::string>> Pages(const RecordedJob& job)
{
    std::vector<std::vector<std::string>> pages;
    for (const std::vector<std::string>& page : job.pages)
        pages.push_back(Dated(page));
    return pages;
}
