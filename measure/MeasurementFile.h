// The measurement file (".mes", and ".std" for standard sizes): a header, 31
// label/value lines in a fixed order, "END". CR LF on disk; the reader takes
// LF alone as well. Fields are found by position, never by label.
#pragma once

#include "measure/MeasurementRecord.h"

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

extern const char* const MeasurementFileHeader;

struct MeasurementFileField {
    const char* label;
    std::size_t slot;
};
constexpr std::size_t MeasurementFileFieldCount = 31;
extern const MeasurementFileField MeasurementFileFields[MeasurementFileFieldCount];

// The whole file for a record, byte for byte as it goes on disk.
std::string FormatMeasurementFile(const MeasurementRecord& record);

// Reads lines as the text-mode reader with an 80-byte buffer sees them: a
// line of up to 79 characters with its "\n", longer lines in pieces, CR LF
// taken as "\n". At the end of the input the buffer keeps its last line.
class MeasurementLineReader {
public:
    explicit MeasurementLineReader(std::string_view text) : text_(text) {}
    explicit MeasurementLineReader(std::string&&) = delete;  // would dangle
    explicit MeasurementLineReader(std::FILE* file) : file_(file) {}
    // Reads the next piece into the buffer; false (buffer untouched) at the end.
    bool ReadLine();
    const std::string& Buffer() const { return buffer_; }

private:
    int Get();
    int Peek();
    std::string_view text_;
    std::size_t at_ = 0;
    std::FILE* file_ = nullptr;
    std::string buffer_;
};

// Leading blanks skipped, then the longest decimal number (sign, digits,
// point, exponent); no number gives 0. Never reads "inf", "nan" or hex.
double ReadDecimal(std::string_view text);

bool SameIgnoringCase(std::string_view a, std::string_view b);
// Whether `line` (with its "\n", as the reader gives it) is `header`,
// ignoring case.
bool IsHeaderLine(const std::string& line, std::string_view header);

enum class MeasurementReadResult { Ok, NotMeasurementFile, CannotOpen };

// Reads the 31 values into `record`'s slots (the name is the caller's). On a
// header mismatch the record is left as it was.
MeasurementReadResult ReadMeasurementFile(MeasurementLineReader& reader, MeasurementRecord& record);

// Opens `path` and hands `read` a reader over it; false when it is not a
// readable regular file (a directory, a device, no permission) or reading
// failed.
bool ReadTextFile(const char* path, const std::function<void(MeasurementLineReader&)>& read);

// Opens and reads a measurement file; anything but a readable regular file
// (a directory, a device, no permission) cannot be opened.
MeasurementReadResult ReadMeasurementFile(const char* path, MeasurementRecord& record);
