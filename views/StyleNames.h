// The style-name file "names.txt" of the blouse and shirt views, and the
// style pictures it names.
#pragma once

#include <string>
#include <vector>

class TextSink;
struct ViewTag;  // a window of the view layer (platform/qt/Views.h: View)

struct ViewState {
    // Stem of the style picture the view shows; empty: none.
    std::string PictureName;
    // Picture stems of the current style code, entry 1 first (index 0).
    std::vector<std::string> PictureNameTable;
    // Where the style pictures are installed.
    std::string PictureFolder;
    // Opens the pattern editor on the captured points and returns when it
    // closes: `OpenPatternEditor` (owner view, front flag: 0 a front drawn y
    // upward, 1 a back drawn y downward; the opposite of PatternIsFront).
    // The program sets it at start; the views' Draw buttons call it, and the
    // editor lives in a layer the views cannot link.
    void (*OpenPatternEditor)(ViewTag* owner, int frontFlag) = nullptr;
    // The pants view's information window about the styles the measurements
    // cannot carry shows while this is 1; its check box switches it off for
    // the rest of the run.
    int ShowInfoAgain = 1;
    // The pants waistband's finished width in inches, 1 to 5, kept from one
    // pants print dialog to the next.
    float WaistbandWidth = 1.0f;

    void Reset() { *this = ViewState{}; }
};
extern ViewState Views;

extern const char* const StyleNamesFile;  // "names.txt", in the working folder
constexpr std::size_t PictureNameCapacity = 8;

// Reads the block of `code` from "names.txt" into PictureNameTable and sets
// the view's caption for the code. A missing file changes neither.
void LoadStyleNames(int code, TextSink* caption);
// The caption of a style code; null for a code without one.
const char* StyleCaption(int code);
// Entry `option` (1, 2, ...) of PictureNameTable; empty when there is none.
std::string PictureNameEntry(int option);
// The picture file for a stem: PictureFolder/stem.svg; empty for a stem
// that is not a plain file name.
std::string StylePicturePath(const std::string& stem);

// The main window's check before the blouse and shirt views: false after
// telling the user when "names.txt" cannot be read.
bool StyleNamesFileFound();
// The checks before the blouse or the shirt view opens: "names.txt" can be
// read, the front and back measurements are complete. False after telling
// the user; the chosen style is then forgotten.
bool GarmentViewMayOpen();
