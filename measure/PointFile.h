// The pattern point file (".ptn") of the free-form editor: a header, "Front"
// or "Back", then x and y of every node on lines of their own, pen-up
// markers included. CR LF on disk; the reader takes LF alone as well.
#pragma once

#include "canvas/DraftContext.h"

#include <list>
#include <string>
#include <utility>
#include <vector>

extern const char* const PointFileHeader;

// The whole file, byte for byte as it goes on disk.
std::string FormatPointFile(int patternIsFront, const std::list<PointNode>& nodes);

struct PointFileContent {
    int patternIsFront = 0;
    std::vector<std::pair<double, double>> points;
};

enum class PointFileReadResult { Ok, CannotOpen, NotPointFile, Damaged };

// Reads a point file; `content` is filled only when the whole file was read.
// A file is damaged when its second line is missing, or a coordinate line
// holds anything but one finite number (or is too long to be one). An x
// without its y at the end of the file is dropped.
PointFileReadResult ReadPointFile(const char* path, PointFileContent& content);
