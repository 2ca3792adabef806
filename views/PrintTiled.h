// The page loop every print path shares: a piece printed at any scale over
// as many pages as it needs, each page with its header and tape marks.
#pragma once

#include "platform/DeviceContext.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"

#include <functional>

// Runs the piece's drafting routine(s) once; the caller sets UnitsPerInch to
// the print scale and clears UserAbort before the request.
using PieceDrawing = std::function<void()>;

// Prints the piece on the chosen printer with the window `asking` disabled
// meanwhile. 1 when the job was sent; 0 when it failed (the user has been
// told), was cancelled, or the user backed out of choosing a file.
int PrintTiled(WindowHandle asking, const PieceDrawing& draw);

// Page number, whose measurements, title and scale in the middle of the page,
// "Cut Paper Here" on its bottom edge, and on page 1 the date and time.
void DrawPageHeader(PrinterDevice& device, int pageNumber, const char* title);
// Dotted lines along the bottom and top edges, half-inch ticks up and down
// the side edges at the four corners.
void DrawPageMarks(DeviceContext& dc, int width, int height);

// More pages than this are refused: no garment piece needs them.
constexpr int MaxPrintPages = 1000;
