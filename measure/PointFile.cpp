/*
 * Writes a pattern's nodes as text and reads such text back. Reading goes through ReadTextFile,
 * which hands a line reader to ReadPoints; that checks the header, takes the side from the second
 * line and pairs up the numbers after it. The caller's content is replaced only if all of this
 * succeeds.
 */
#include "measure/PointFile.h"

#include "measure/MeasurementFile.h"
#include "platform/FixedNumber.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

const char* const PointFileHeader = "Quillmark 5 Points";

std::string FormatPointFile(int patternIsFront, const std::list<PointNode>& nodes)
{
    std::string out = PointFileHeader;
    out += patternIsFront ? "\r\nFront\r\n" : "\r\nBack\r\n";
    for (const PointNode& node : nodes) {
        AppendFixed(out, node.x);
        out += "\r\n";
        AppendFixed(out, node.y);
        out += "\r\n";
    }
    return out;
}

namespace {

std::string_view WithoutLineEnd(const std::string& line)
{
    std::string_view text = line;
    if (!text.empty() && text.back() == '\n')
        text.remove_suffix(1);
    return text;
}

// One finite number and nothing else but blanks around it.
bool ParseCoordinate(std::string_view text, double& value)
{
    // from_chars accepts no leading blanks and stops at trailing ones, so both are removed first.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (text.empty())
        return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value,
                                     std::chars_format::general);
    // The whole text has to be used up, so "1.5x" fails. isfinite is needed because from_chars
    // also accepts "inf" and "nan".
    return ec == std::errc{} && end == text.data() + text.size() && std::isfinite(value);
}

PointFileReadResult ReadPoints(MeasurementLineReader& reader, PointFileContent& content)
{
    if (!reader.ReadLine() || !IsHeaderLine(reader.Buffer(), PointFileHeader))
        return PointFileReadResult::NotPointFile;
    if (!reader.ReadLine() || reader.Buffer().back() != '\n')
        return PointFileReadResult::Damaged;
    // Anything other than "Front", in any case, is taken as the back.
    content.patternIsFront = SameIgnoringCase(WithoutLineEnd(reader.Buffer()), "Front") ? 1 : 0;
    double pair[2];
    int have = 0;
    while (reader.ReadLine()) {
        const std::string& line = reader.Buffer();
        // The reader hands a long line over in pieces: only the file's last
        // line may come without its line end.
        const bool whole = line.back() == '\n';
        if (!ParseCoordinate(WithoutLineEnd(line), pair[have]))
            return PointFileReadResult::Damaged;
        // have is the index of the next number in pair: 0 waits for x, 1 for y. A point is stored
        // only when both are there.
        if (++have == 2) {
            content.points.emplace_back(pair[0], pair[1]);
            have = 0;
        }
        // A piece without a line end is allowed only if nothing follows it; another piece means
        // the line was too long or was split.
        if (!whole && reader.ReadLine())
            return PointFileReadResult::Damaged;
    }
    return PointFileReadResult::Ok;
}

}  // namespace

PointFileReadResult ReadPointFile(const char* path, PointFileContent& content)
{
    // Points are gathered in a local object, so a file that turns out damaged halfway leaves the
    // caller's content as it was.
    PointFileContent read;
    PointFileReadResult result = PointFileReadResult::CannotOpen;
    if (!ReadTextFile(path, [&](MeasurementLineReader& reader) { result = ReadPoints(reader, read); }))
        return PointFileReadResult::CannotOpen;
    if (result == PointFileReadResult::Ok)
        content = std::move(read);
    return result;
}
