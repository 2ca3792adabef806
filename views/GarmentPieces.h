// Which drafting routine draws each piece of the blouse and shirt garments,
// for their preview and their printing: one table, so that a printed piece
// is the piece the view shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct DraftingRoutine;

// What the blouse or the shirt view asks the garment print dialog to print:
// its texts, the style and option index it drafts, and which of the optional
// pieces the chosen garment has (0: none).
struct GarmentPrintRequest {
    std::string garmentText, sleeveText;
    int styleIndex = 0;   // CurrentStyleIndex: 1 ... 23 blouses, 25 ... 37 shirts
    int optionIndex = 0;  // StyleOptionIndex
    std::string pictureName;
    int sleeve = 0, pocket = 0, closure = 0, collar = 0;
};

// The pieces by the numbers the print dispatch knows them by.
enum class GarmentPiece { Front = 1, Back = 2, Sleeve = 3, Other = 4, Collar = 5, Pockets = 6 };

// A drafting call: the routine's name in the drafting registry and its
// arguments other than the scale.
struct PieceCall {
    std::string routine;
    std::vector<double> arguments;
    bool operator==(const PieceCall&) const = default;
};

// The call that drafts `piece` of the requested garment; none when the
// garment has no such piece (a sleeveless style's sleeve, a pocket not
// chosen, a zipper, which needs no pattern piece). The knit tops are drafted
// in size `knitSize`, 0 extra small ... 4 extra large.
std::optional<PieceCall> GarmentPieceCall(const GarmentPrintRequest& request, GarmentPiece piece,
                                          int knitSize);

// The drafting registry's routine for the call, when it takes the call's
// arguments; null when the registry has no such routine.
const DraftingRoutine* FindPieceRoutine(const PieceCall& call);

// "Front", "Back", "Sleeve", "Other", "Collar", "Pockets".
const char* GarmentPieceName(GarmentPiece piece);
