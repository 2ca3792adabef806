// DXF export: the editor's drawing recorded by the canvas into the segment
// data file "dxf.dat", and the converter that turns segment data into a DXF
// drawing, one LINE a segment, in inches.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct DxfSegment {
    double x1, y1, x2, y2;
};

// Reads segment data from the start of `data`: four numbers a segment, one a
// line. False when anything in it is not a number or a segment is cut short.
bool ReadDxfData(std::FILE* data, std::vector<DxfSegment>& segments);

// Writes the DXF drawing whole or not at all; false when it could not be.
bool WriteDxfDrawing(const std::string& path, const std::vector<DxfSegment>& segments);

// The converter: segment data in, DXF drawing out.
bool ConvertDxfData(std::FILE* data, const std::string& dxfPath);

constexpr std::size_t DxfNameLength = 8;

// Why a typed DXF name cannot be used, or empty when it can. The name is a
// file name in the export folder, never a path.
std::string DxfNameProblem(const std::string& name);

// Asks for a name, records the editor's drawing, converts it and puts the
// DXF file under the name with ".dxf". 1 when the file was made.
int ExportDxf();
