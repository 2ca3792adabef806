/*
 * Looks up what a garment style is called and which pictures belong to it. LoadStyleNames reads
 * one style's block of the names file into Views.PictureNameTable, and PictureNameEntry then picks
 * from it by option number, so the load has to come first. Captions come from a built-in table
 * instead. GarmentViewMayOpen is the check before a view opens: it tells the user what is lacking
 * and clears the current style.
 */
#include "views/StyleNames.h"

#include "draft/StyleState.h"
#include "measure/MeasurementFile.h"
#include "measure/MeasurementRecord.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/TextSink.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <strings.h>

ViewState Views;

const char* const StyleNamesFile = "names.txt";

namespace {

struct CaptionEntry {
    int code;
    const char* caption;
};

// Codes are searched, not used as positions, so gaps are allowed: 35 has no entry and gives null.
const CaptionEntry Captions[] = {
    {1, "Long sleeve semi-fitted blouses"},
    {2, "Short sleeve semi-fitted blouses"},
    {3, "Cap sleeve semi-fitted blouses"},
    {4, "Sleeveless semi-fitted blouses"},
    {5, "Long sleeve loose fitted blouses with tucks"},
    {6, "Short sleeve loose fitted blouses with tucks"},
    {7, "Long sleeve loose fitted tunic with side seam slit"},
    {8, "Short sleeve loose fitted tunic with side seam slit"},
    {9, "Sleeveless loose fitted tunic with side seam slit"},
    {10, "Long sleeve semi-fitted tunic"},
    {11, "Short sleeve semi-fitted tunic"},
    {12, "Sleeveless semi-fitted tunic"},
    {13, "Fitted dress shirt - long sleeve with cuff"},
    {14, "Fitted dress shirt - long sleeve"},
    {15, "Fitted dress shirt - Short sleeve"},
    {16, "Fitted dress shirt - Sleeveless"},
    {17, "Loose fitted dress shirt - Long bishop sleeve"},
    {18, "Loose fitted dress shirt - long sleeve"},
    {19, "Loose fitted dress shirt  - Short sleeve"},
    {20, "Loose fitted dress shirt  - Sleeveless"},
    {21, "Fitted pullover with convertible collar - long sleeve"},
    {22, "Fitted pullover with convertible collar- short sleeve"},
    {23, "Fitted pullover convertible collar - sleeveless"},
    {24, "Fitted pullover convertible collar - sleeveless"},
    {25, "Men's Fitted Dress Shirts - Set-in sleeve"},
    {26, "T-Shirts - conv. collar, rounded neck, & V-neck"},
    {27, "T-Shirts  - crew neck"},
    {28, "T-Shirts with shirttail - conv. collar, rounded neck, & V-neck"},
    {29, "T-Shirts with shirttail - crew neck"},
    {30, "T-Shirts with side slits - conv. collar, rounded neck, & V-neck"},
    {31, "T-Shirts with side slits - crew neck"},
    {32, "T-Shirts with droptail - conv. collar, rounded neck, & V-neck"},
    {33, "T-Shirts with droptail - crew neck"},
    {34, "Turtle necks"},
    {36, "Men's Loose Dress Shirts - Set-in sleeve"},
    {37, "Tank tops"},
};

// The line as read, without its line end.
std::string LineText(const std::string& piece)
{
    return !piece.empty() && piece.back() == '\n' ? piece.substr(0, piece.size() - 1) : piece;
}

// The integer a line starts with (leading blanks skipped); 0 when none.
long LeadingInteger(const std::string& line) { return std::strtol(line.c_str(), nullptr, 10); }

// The whole line has to match, letter case aside; a trailing blank makes it an ordinary line.
bool Is(const std::string& line, const char* word) { return ::strcasecmp(line.c_str(), word) == 0; }

std::FILE* OpenStyleNames()
{
    // The regular-file test comes first because fopen can succeed on a directory on some systems.
    // The caller closes the file.
    return IsRegularFile(StyleNamesFile) ? std::fopen(StyleNamesFile, "rb") : nullptr;
}

}  // namespace

void LoadStyleNames(int code, TextSink* caption)
{
    std::FILE* file = OpenStyleNames();
    // Without the file the earlier table and the caption stay unchanged.
    if (!file)
        return;
    MeasurementLineReader reader(file);
    Views.PictureNameTable.clear();
    bool inBlock = false, inTitles = false;
    while (reader.ReadLine()) {
        const std::string line = LineText(reader.Buffer());
        if (!inBlock) {
            // The number alone opens the block; the rest of its line is ignored and the line does
            // not enter the table.
            inBlock = LeadingInteger(line) == code;
        } else if (Is(line, "End")) {
            break;
        } else if (Is(line, "StyleNames")) {
            inTitles = true;
        } else if (!inTitles) {
            // Position is the option number: the first line after the block's number is option 1.
            // An empty line takes a place too, so skipping it would shift the later names.
            Views.PictureNameTable.push_back(line.substr(0, PictureNameCapacity));
        }
    }
    std::fclose(file);
    const char* text = StyleCaption(code);
    if (caption && text)
        caption->SetText(text);
}

const char* StyleCaption(int code)
{
    for (const CaptionEntry& entry : Captions)
        if (entry.code == code)
            return entry.caption;
    return nullptr;
}

std::string PictureNameEntry(int option)
{
    // Options count from 1, so 0 must be refused before the subtraction: as an unsigned value 0 -
    // 1 would wrap to a huge index.
    if (option < 1 || static_cast<std::size_t>(option) > Views.PictureNameTable.size())
        return "";
    return Views.PictureNameTable[static_cast<std::size_t>(option) - 1];
}

std::string StylePicturePath(const std::string& stem)
{
    // A stem comes from a file the user can edit: it names a picture in the
    // folder, never a path elsewhere.
    if (stem.empty() || stem.front() == '.' || stem.find('/') != std::string::npos)
        return "";
    // Stem slo801 gives slo801.svg in the picture folder; whether that file exists is not tested.
    return Views.PictureFolder + "/" + stem + ".svg";
}

bool StyleNamesFileFound()
{
    // Opened only to see that it can be; the contents are not read.
    std::FILE* file = OpenStyleNames();
    if (!file) {
        MessageBox(Platform.MainWindow,
                   "The file 'names.txt' is missing or damaged. Quillmark needs to be "
                   "reinstalled. ",
                   "File Error", MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    std::fclose(file);
    return true;
}

bool GarmentViewMayOpen()
{
    // Worked out first but reported only after the names file is found, so the user sees one
    // message at a time, front before back.
    const char* incomplete = !FrontMeasurementsComplete()  ? "Front measurements incomplete."
                             : !BackMeasurementsComplete() ? "Back measurements incomplete."
                                                           : nullptr;
    if (!StyleNamesFileFound()) {
        Style.CurrentStyleIndex = 0;
        return false;
    }
    if (incomplete) {
        MessageBox(Platform.MainWindow, incomplete, "Incomplete measurements", MsgButtons::Ok,
                   MsgIcon::Exclamation);
        Style.CurrentStyleIndex = 0;
        return false;
    }
    return true;
}
