// A piece's moves and lines as the preview drew it and as a print job
// printed it, each measured from the corner of the piece's placing so that
// the two compare segment for segment; and the pages a drawing prints alone.
#pragma once

#include "PrintedPages.h"

#include "canvas/DraftContext.h"
#include "draft/StyleState.h"
#include "platform/RecordingDC.h"
#include "platform/TextSink.h"
#include "views/Preview.h"
#include "views/PrintTiled.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using Strokes = std::vector<std::string>;

// The moves and lines of a drawing as "move x y" with (x, y) = place(x, y).
template <typename Place>
Strokes StrokesOf(const std::vector<std::string>& calls, Place&& place)
{
    Strokes strokes;
    for (const std::string& call : calls) {
        std::istringstream in(call);
        std::string op;
        int x = 0, y = 0;
        if (!(in >> op >> x >> y) || (op != "move" && op != "line"))
            continue;
        const auto [px, py] = place(x, y);
        strokes.push_back(op + " " + std::to_string(px) + " " + std::to_string(py));
    }
    return strokes;
}

// The piece as a preview at full size draws it, y downward from the
// placing's corner; `status` receives the preview's status line.
inline Strokes PreviewedStrokes(const PieceDrawing& draw, std::string& status)
{
    RecordingDC dc;
    StringSink sink;
    PiecePreview preview(&sink);
    Style.PantsVent = 0;  // the drawing sets the vent it needs
    preview.Paint(dc, 6000, 6000, 100, draw);
    status = sink.text;
    const int vx = static_cast<int>(Draft.ViewOffsetX), vy = static_cast<int>(Draft.ViewOffsetY);
    return StrokesOf(dc.calls, [vx, vy](int x, int y) { return std::pair{x - vx, y - vy}; });
}

// The piece's strokes on the first page of a job with tape marks (after the
// page map of a piece on several pages): what follows the marks, less the
// page's scale check square, y downward from the top of the page.
inline Strokes PrintedStrokes(const RecordedJob& job)
{
    RecordingDC marks;
    DrawPageMarks(marks, Printing.PageWidth, Printing.PageHeight);
    for (const std::vector<std::string>& page : job.pages) {
        const auto at = std::search(page.begin(), page.end(), marks.calls.begin(), marks.calls.end());
        if (at == page.end())
            continue;
        const std::vector<std::string> piece(at + static_cast<long>(marks.calls.size()), page.end());
        const int height = Printing.PageHeight;  // page 1 stands on row 1
        Strokes strokes = StrokesOf(piece, [height](int x, int y) { return std::pair{x, height - y}; });
        // The scale check square comes first: a closed move and four lines.
        if (strokes.size() > 5 && strokes[0].rfind("move ", 0) == 0 &&
            strokes[4] == "line " + strokes[0].substr(5))
            strokes.erase(strokes.begin(), strokes.begin() + 5);
        return strokes;
    }
    ADD_FAILURE() << "no page with tape marks";
    return {};
}

// The pages a drawing prints by itself at full size, as a job of its own
// that is then forgotten.
inline std::vector<std::vector<std::string>> PrintedAlone(RecordingPrinterBackend& printer,
                                                          const PieceDrawing& draw,
                                                          const PrintOptions& options = {})
{
    Draft.UnitsPerInch = 100;
    SetPieceTitle("");
    const std::size_t before = printer.jobs.size();
    EXPECT_EQ(PrintTiled(nullptr, draw, options), 1);
    if (printer.jobs.size() != before + 1)
        return {};
    const std::vector<std::vector<std::string>> pages = Pages(printer.jobs.back());
    printer.jobs.pop_back();
    return pages;
}
