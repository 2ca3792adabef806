/*
 * Turns the drawing in the editor into a DXF file in three stages. The drawing is painted once
 * with recording switched on, which leaves its segments as plain numbers in a data file; those
 * numbers are parsed; and the segments are written out through dxflib. Each stage runs only when
 * the one before it succeeded, and the result takes the user's file name last, so a failure on the
 * way leaves an earlier export under that name as it was.
 */
#include "editor/DxfExport.h"

#include "canvas/DraftContext.h"
#include "editor/PatternEditor.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

#include <dl_dxf.h>

#include <unistd.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace {

const char* const CannotMake = "Error opening file. DXF file not made";

// fread returns 0 both at the end and on an error, so ferror decides `ok` afterwards. On an error
// the text read so far is still returned, and callers must look at `ok` first.
std::string ReadAll(std::FILE* file, bool& ok)
{
    std::string text;
    char buffer[8192];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, n);
    ok = !std::ferror(file);
    return text;
}

// The drawing as dxflib writes it: header with the units, the tables a CAD
// program expects, empty model and paper space blocks, the lines on layer 0.
void WriteDrawing(DL_Dxf& dxf, DL_WriterA& dw, const std::vector<DxfSegment>& segments)
{
    dxf.writeHeader(dw);
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 1);  // inches
    dw.dxfString(9, "$MEASUREMENT");
    dw.dxfInt(70, 0);  // imperial
    dw.sectionEnd();

    dw.sectionTables();
    dxf.writeVPort(dw);
    // The 3 announces how many linetypes follow, so adding or removing one means changing it too.
    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "BYBLOCK", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "BYLAYER", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
    dw.tableEnd();
    dw.tableLayers(1);
    dxf.writeLayer(dw, DL_LayerData("0", 0),
                   DL_Attributes("", DL_Codes::black, 100, "CONTINUOUS", 1.0));
    dw.tableEnd();
    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData("standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();

    dw.sectionBlocks();
    for (const char* block : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(dw, DL_BlockData(block, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(dw, block);
    }
    dw.sectionEnd();

    dw.sectionEntities();
    const DL_Attributes onLayer0("0", 256, -1, "BYLAYER", 1.0);
    for (const DxfSegment& s : segments)
        dxf.writeLine(dw, DL_LineData(s.x1, s.y1, 0.0, s.x2, s.y2, 0.0), onLayer0);
    dw.sectionEnd();
    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
    dw.dxfEOF();
}

// WriteDrawing ends with the EOF mark, so a drawing cut short, for example by a full disk, lacks
// it. Text shorter than four bytes is refused first, since the subtraction would wrap around.
bool EndsWithEof(const std::string& text)
{
    const std::string_view end = "EOF\n";
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// An empty export folder leaves the name relative to the working directory.
std::string InFolder(const std::string& name)
{
    return Editor.ExportFolder.empty() ? name : Editor.ExportFolder + "/" + name;
}

void Tell(const std::string& text, const char* title, MsgIcon icon = MsgIcon::None)
{
    MessageBox(Platform.MainWindow, text, title, MsgButtons::Ok, icon);
}

// Records the editor's drawing into the data file: the canvas writes every
// segment it draws while recording, and boxes are not drawn then.
bool RecordDrawing(const std::string& dataPath)
{
    ReplacingFile data;
    if (!data.Open(dataPath))
        return false;
    NullDC nothing;
    Draft.DxfFile = data.Stream();
    Draft.DxfRecording = 1;
    PaintEditor(nothing);
    // Recording is switched off before the commit, because the stream belongs to `data` and Draft
    // outlives it; a later paint would otherwise still write there.
    Draft.DxfRecording = 0;
    Draft.DxfFile = nullptr;
    return data.Commit();
}

}  // namespace

// Leaves `segments` untouched on failure, since it is filled only after all the text has parsed.
// Empty or blank data is valid and gives no segments.
bool ReadDxfData(std::FILE* data, std::vector<DxfSegment>& segments)
{
    std::rewind(data);
    bool ok = false;
    const std::string text = ReadAll(data, ok);
    if (!ok)
        return false;
    std::vector<double> values;
    std::size_t at = 0;
    while (at < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[at]))) {
            ++at;
            continue;
        }
        double value = 0;
        // from_chars ignores the locale, so the decimal mark is a point everywhere. It stops at
        // the first character that does not fit: "12abc" yields 12 and stops at "a", which the
        // test below refuses. It also parses inf and nan, hence the isfinite check.
        auto [end, ec] = std::from_chars(text.data() + at, text.data() + text.size(), value,
                                         std::chars_format::general);
        const std::size_t next = static_cast<std::size_t>(end - text.data());
        if (ec != std::errc{} || !std::isfinite(value) ||
            (next < text.size() && !std::isspace(static_cast<unsigned char>(text[next]))))
            return false;
        values.push_back(value);
        at = next;
    }
    // Eight numbers make two segments; ten would leave half of a third, so the whole data is
    // refused.
    if (values.size() % 4 != 0)
        return false;
    segments.clear();
    for (std::size_t i = 0; i < values.size(); i += 4)
        segments.push_back({values[i], values[i + 1], values[i + 2], values[i + 3]});
    return true;
}

bool WriteDxfDrawing(const std::string& path, const std::vector<DxfSegment>& segments)
{
    // dxflib writes to a file of its own; the result is checked whole before
    // it replaces the target.
    std::string scratch = (std::filesystem::temp_directory_path() / "quillmark-dxf-XXXXXX").string();
    const int fd = ::mkstemp(scratch.data());
    if (fd < 0)
        return false;
    ::close(fd);
    {
        DL_Dxf dxf;
        std::unique_ptr<DL_WriterA> dw(dxf.out(scratch.c_str(), DL_Codes::AC1015));
        if (!dw) {
            std::remove(scratch.c_str());
            return false;
        }
        WriteDrawing(dxf, *dw, segments);
        // The drawing must be closed before it is read back, or its last buffered part could be
        // missing and the EOF check would fail.
        dw->close();
    }
    std::FILE* written = std::fopen(scratch.c_str(), "rb");
    bool ok = written != nullptr;
    const std::string drawing = ok ? ReadAll(written, ok) : std::string();
    if (written)
        std::fclose(written);
    std::remove(scratch.c_str());
    // Evaluated left to right, so the target is touched only after a full read and a found EOF
    // mark.
    return ok && EndsWithEof(drawing) && WriteFileReplacing(path, drawing);
}

bool ConvertDxfData(std::FILE* data, const std::string& dxfPath)
{
    std::vector<DxfSegment> segments;
    return ReadDxfData(data, segments) && WriteDxfDrawing(dxfPath, segments);
}

std::string DxfNameProblem(const std::string& name)
{
    if (name.empty())
        return "Please enter a name for the DXF file.";
    if (name.size() > DxfNameLength)
        return "The name can have at most 8 characters.";
    // With a plain char, bytes above 0x7f could be negative and would count as control characters.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) !=
                                          std::string_view::npos)
            return "The name is a file name: it cannot hold / \\ : * ? \" < > | or control "
                   "characters.";
    if (name.find("..") != std::string::npos || name == ".")
        return "The name is a file name: it cannot be or hold \"..\".";
    return {};
}

int ExportDxf()
{
    std::string name;
    for (;;) {
        // A refused name is not handed back to the dialog. Cancelling, a missing window or a
        // usable name ends the loop.
        name.clear();
        if (!Editor.Window || !Editor.Window->AskDxfName(name))
            return 0;
        const std::string problem = DxfNameProblem(name);
        if (problem.empty())
            break;
        Tell(problem, "DXF File Name", MsgIcon::Exclamation);
    }
    const std::string dataPath = InFolder("dxf.dat");
    const std::string converted = InFolder("va3rid.dxf");
    const bool recorded = RecordDrawing(dataPath);
    // Recording painted through PaintEditor, which may have used up a pending refit and moved the
    // bounds, so the window needs painting again even when the recording failed.
    if (Editor.Window)
        Editor.Window->Repaint();
    std::FILE* data = recorded ? std::fopen(dataPath.c_str(), "rb") : nullptr;
    const bool made = data && ConvertDxfData(data, converted);
    if (data)
        std::fclose(data);
    if (!made) {
        Tell(CannotMake, "File Error", MsgIcon::Exclamation);
        return 0;
    }
    const std::string output = name + ".dxf";
    const std::string outputPath = InFolder(output);
    if (FileExists(outputPath)) {
        char question[200];
        std::snprintf(question, sizeof question,
                      "A file with the name %s already exists. Do you want to overwrite this file "
                      "and all others with this name?",
                      output.c_str());
        if (MessageBox(Platform.MainWindow, question, "", MsgButtons::YesNo, MsgIcon::Question) !=
            MsgAnswer::Yes)
            return 0;
    }
    // The rename replaces an old file in one step, so a failure keeps it.
    if (std::rename(converted.c_str(), outputPath.c_str()) != 0) {
        Tell("Couldn't rename file qmp3dxf.dxf to " + output + ".", "");
        return 0;
    }
    Tell("DXF file has been created.", "Make a DXF");
    return 1;
}
