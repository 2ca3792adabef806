/*
 * Turns a measurement record into the text of its file and back. Writing and reading both walk one
 * table of fields, so the table's order is the file format. Reading passes through a line reader
 * over text or an open file, then a tolerant number parser, then a narrowing to float before the
 * slot is set. The overload that takes a path works on a copy, so the caller's record changes only
 * after the whole read has succeeded.
 */
#include "measure/MeasurementFile.h"

#include "platform/Files.h"
#include "platform/FixedNumber.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

const char* const MeasurementFileHeader = "Quillmark Adult - Measurements";

// Reordering, adding or removing a row makes existing files load into the wrong slots, since
// labels are not compared on reading. The slot numbers follow no order here: the first row is slot
// 1, and slot 0 comes twelfth. Slots 12 and 28 have no row, so they are neither written nor
// changed by a read.
const MeasurementFileField MeasurementFileFields[MeasurementFileFieldCount] = {
    {"Front full length", 1},
    {"Front width across shoulders", 3},
    {"Center front waist length", 5},
    {"Shoulder length", 6},
    {"Front shoulder slope", 9},
    {"Width across chest", 17},
    {"Front body width", 16},
    {"Front full body width", 11},
    {"Shoulder to bust apex", 20},
    {"Center front to bust apex", 21},
    {"Front waist", 15},
    {"Back full length", 0},
    {"Back width across shoulders", 2},
    {"Center back waist length", 4},
    {"Neck", 7},
    {"Back shoulder slope", 8},
    {"Back full body width", 10},
    {"Width across shoulder blades", 13},
    {"Back waist", 14},
    {"Overarm length", 23},
    {"Underarm length", 24},
    {"Biceps circumference", 25},
    {"Elbow circumference", 26},
    {"Wrist circumference", 27},
    {"Hip circumference", 29},
    {"Crotch depth", 31},
    {"Outseam length", 32},
    {"Bottom circumference", 22},
    {"Center front length (Skirt length)", 18},
    {"Center back length (skirt length)", 19},
    {"Shorts length", 30},
};


std::string FormatMeasurementFile(const MeasurementRecord& record)
{
    std::string out = MeasurementFileHeader;
    out += "\r\n";
    for (const MeasurementFileField& field : MeasurementFileFields) {
        out += field.label;
        out += "\r\n";
        AppendFixed(out, GetSlot(record, field.slot));
        out += "\r\n";
    }
    out += "END";
    return out;
}

int MeasurementLineReader::Get()
{
    if (file_)
        return std::getc(file_);
    // The cast to unsigned char keeps a byte such as 0xFF from turning negative and being taken
    // for EOF.
    return at_ < text_.size() ? static_cast<unsigned char>(text_[at_++]) : EOF;
}

int MeasurementLineReader::Peek()
{
    if (file_) {
        int c = std::getc(file_);
        if (c != EOF)
            std::ungetc(c, file_);
        return c;
    }
    return at_ < text_.size() ? static_cast<unsigned char>(text_[at_]) : EOF;
}

bool MeasurementLineReader::ReadLine()
{
    // 79 characters and a terminating null fill the 80-byte buffer being imitated. A line of 100
    // characters therefore arrives as a piece of 79 and a piece of 21 plus its "\n".
    constexpr std::size_t room = 79;
    std::string line;
    while (line.size() < room) {
        int c = Get();
        if (c == EOF)
            break;
        // Only a CR directly before LF is dropped, and the pair counts as one character of the 79;
        // a lone CR stays in the line.
        if (c == '\r' && Peek() == '\n')
            c = Get();
        line += static_cast<char>(c);
        if (c == '\n')
            break;
    }
    if (line.empty())
        return false;
    buffer_ = std::move(line);
    return true;
}

// Scans the text by hand to find where the number ends, then lets from_chars convert just that
// stretch. "  12.5 cm" gives 12.5, ".5" gives 0.5, and "-" or "." alone gives 0.
double ReadDecimal(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // The number starts after the sign because from_chars does not accept a leading "+"; the minus
    // is applied at the end.
    const std::size_t start = i;
    auto digits = [&] {
        std::size_t n = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i, ++n;
        return n;
    };
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return 0.0;
    std::size_t end = i;
    bool tinyExponent = false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            tinyExponent = text[i++] == '-';
        // An exponent counts only if it has digits: for "3e" or "3e+" the end stays before the "e"
        // and the result is 3.
        if (digits() > 0)
            end = i;
    }
    double value = 0.0;
    auto result = std::from_chars(text.data() + start, text.data() + end, value,
                                  std::chars_format::general);
    // Out of range is infinite or zero, as a C reader gives it.
    if (result.ec == std::errc::result_out_of_range)
        value = tinyExponent ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool IsHeaderLine(const std::string& line, std::string_view header)
{
    // The "\n" is required, so a header cut off by the end of the input, or one that is only the
    // first piece of a longer line, does not match.
    return !line.empty() && line.back() == '\n' &&
           SameIgnoringCase(std::string_view(line).substr(0, line.size() - 1), header);
}

namespace {

// Narrowing a double beyond float's range is undefined; give it the value
// IEEE narrowing would.
float NarrowToFloat(double value)
{
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
        return value > 0 ? std::numeric_limits<float>::infinity()
                         : -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

}  // namespace

MeasurementReadResult ReadMeasurementFile(MeasurementLineReader& reader, MeasurementRecord& record)
{
    reader.ReadLine();
    // With empty input the buffer is still empty, which IsHeaderLine rejects, so the result of
    // ReadLine needs no test here.
    if (!IsHeaderLine(reader.Buffer(), MeasurementFileHeader))
        return MeasurementReadResult::NotMeasurementFile;
    for (const MeasurementFileField& field : MeasurementFileFields) {
        reader.ReadLine();  // the label, whatever it says
        reader.ReadLine();
        SetSlot(record, field.slot, NarrowToFloat(ReadDecimal(reader.Buffer())));
    }
    return MeasurementReadResult::Ok;
}

bool ReadTextFile(const char* path, const std::function<void(MeasurementLineReader&)>& read)
{
    if (!IsRegularFile(path))
        return false;
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return false;
    // The reader borrows the open file, which is closed below, so the callback must not keep the
    // reader.
    MeasurementLineReader reader(file);
    read(reader);
    // The error flag has to be read before fclose, after which the stream may no longer be used.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return !failed;
}

MeasurementReadResult ReadMeasurementFile(const char* path, MeasurementRecord& record)
{
    // Starting from a copy keeps the name and the slots that have no row, and a read error halfway
    // through leaves the caller's record alone.
    MeasurementRecord read = record;
    MeasurementReadResult result = MeasurementReadResult::CannotOpen;
    if (!ReadTextFile(path, [&](MeasurementLineReader& reader) {
            result = ReadMeasurementFile(reader, read);
        }))
        return MeasurementReadResult::CannotOpen;
    if (result == MeasurementReadResult::Ok)
        record = read;
    return result;
}
