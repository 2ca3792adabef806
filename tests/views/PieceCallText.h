// A drafting call as the tables of the view tests write it.
#pragma once

#include "views/GarmentPieces.h"

#include <optional>
#include <string>

// "Routine a,b" for a call, "-" for none.
inline std::string Text(const std::optional<PieceCall>& call)
{
    if (!call)
        return "-";
    std::string text = call->routine;
    for (std::size_t i = 0; i < call->arguments.size(); ++i)
        text += (i ? "," : " ") + std::to_string(static_cast<int>(call->arguments[i]));
    return text;
}
