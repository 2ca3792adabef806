// The output files of the command-line drafter.
#pragma once

#include "platform/DeviceContext.h"
#include "views/PrintTiled.h"

#include <functional>
#include <string>

enum class OutputKind { Svg, Png, Dat, Pts, Dxf, Pdf };

// The kind named by a file's extension; false for an unknown one.
bool OutputKindOf(const std::string& path, OutputKind& kind);

// Draws through `draw` onto an image or SVG of width x height device units,
// `unitsPerInch` of them to a physical inch, with y up from the bottom when
// `yUp`. The file is written (whole or not at all) only when `draw` returns
// true; false with an empty `error` means nothing was wanted.
bool WritePicture(OutputKind kind, const std::string& path, int width, int height,
                  int unitsPerInch, bool yUp, const std::function<bool(DeviceContext&)>& draw,
                  std::string& error);

// Prints the piece through the page loop into the PDF file `path` on `paper`
// ("Letter", "A4"; empty: the locale's; ignored for copy-shop output). False
// when it could not be written (the reason is on stderr).
bool PrintPdf(const std::string& path, const std::string& paper, const PrintOptions& options,
              const PieceDrawing& draw);
