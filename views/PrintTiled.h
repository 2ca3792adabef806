// The page loop every print path shares: a piece printed at any scale over
// as many pages as it needs, each page with its header and tape marks.
#pragma once

#include "platform/DeviceContext.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"

#include <functional>
#include <optional>

// Runs the piece's drafting routine(s) once; the caller sets UnitsPerInch to
// the print scale and clears UserAbort before the request.
using PieceDrawing = std::function<void()>;

// One large page at full size for a copy shop's plotter, as a PDF file.
enum class CopyShopPaper { None, A0, Roll36 };

// What a print request asks for beyond the tiled pages, as a print dialog
// offers it; the defaults are what a sewer wants.
struct PrintOptions {
    bool pageMap = true;    // first a page with the whole piece small over the page grid,
                            // when it takes more than one page
    bool skipBlank = true;  // pages on which the piece draws nothing are not printed
    CopyShopPaper copyShop = CopyShopPaper::None;  // instead of tiles
    // None: the factors stored for the chosen printer (tiles only).
    std::optional<Calibration> calibration;
};

// Prints the piece on the chosen printer with the window `asking` disabled
// meanwhile. Every page carries its label and the scale check square, every
// tape mark the label of the page it joins. 1 when the job was sent; 0 when
// it failed (the user has been told), was cancelled, or the user backed out
// of choosing a file.
int PrintTiled(WindowHandle asking, const PieceDrawing& draw, const PrintOptions& options = {});

// Page number, whose measurements, title and scale in the middle of the page,
// "Cut Paper Here" on its bottom edge, and on page 1 the date and time.
void DrawPageHeader(PrinterDevice& device, int pageNumber, const char* title);
// Dotted lines along the bottom and top edges, half-inch ticks up and down
// the side edges at the four corners.
void DrawPageMarks(DeviceContext& dc, int width, int height);

// More pages than this are refused: no garment piece needs them.
constexpr int MaxPrintPages = 1000;
