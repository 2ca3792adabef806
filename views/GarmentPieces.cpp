/*
 * Maps a garment's style index and option index to the name and arguments of one drafting routine.
 * GarmentPieceCall picks a helper by piece, and the helper matches the style index against ranges
 * or a table, then reads the option index where the piece depends on it. An empty call travels
 * back wherever nothing matches. FindPieceRoutine then looks the name up in the registry. Nothing
 * is drafted or remembered here, so the same request, piece and size give the same call.
 */
#include "views/GarmentPieces.h"

#include "draft/Routines.h"

#include <algorithm>
#include <initializer_list>

namespace {

using Call = std::optional<PieceCall>;

// A braced list such as {650} arrives as one argument of value 650, not as 650 elements. Callers
// cast their int variables because a braced list of doubles accepts no narrowing from a
// non-constant int.
Call Draft(const char* routine, std::vector<double> arguments)
{
    return PieceCall{routine, std::move(arguments)};
}

bool In(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool Between(int value, int first, int last) { return value >= first && value <= last; }

// Code 35 is in neither this group nor MensShirt, so it gets no front and no back.
bool KnitTop(int code) { return Between(code, 26, 34) || code == 37; }
bool MensShirt(int code) { return code == 25 || code == 36; }

// The styling button (1 ...) that the blouse view folded into the option
// index of a semi-fitted blouse, a loose blouse or a dress shirt; 0 for an
// index the view never makes.
int Styling(int code, int index)
{
    // The 0 matches no styling in Front or Back, so a bad index ends as an empty call.
    if (index < 1)
        return 0;
    // Index 8 gives (8 - 1) % 5 + 1 = 3, the third styling of the second neckline. The neckline is
    // dropped because these fronts differ by styling alone.
    if (code <= 4)  // (neckline - 1) x 5 + styling
        return (index - 1) % 5 + 1;
    if (code <= 6) {
        // Jewel neckline 1-4 (5-8 with the placket), V 9-10, bias collar
        // 11-14, band collar 15-18.
        if (index <= 8)
            return (index - 1) % 4 + 1;
        // Subtracts the indexes that come before the block: 10 gives 2, 13 gives 3 and 18 gives 4.
        // An index past 18 gives 5 or more, which the 1 to 4 test in Front refuses.
        return index - (index <= 10 ? 8 : index <= 14 ? 10 : 14);
    }
    return (index - 1) % 2 + 1;  // (neckline - 1) x 2 + styling
}

Call Front(int code, int index, int size)
{
    // Worked out for every code but read only in the branches for codes 1 to 6 and 13 to 20. For
    // the other codes the value has no meaning.
    const int styling = Styling(code, index);
    if (Between(code, 1, 4)) {
        switch (styling) {
        case 1: return Draft("DraftSemiFittedFront", {650});
        case 2: return Draft("DraftSemiFittedUnderarmDartFront", {651});
        case 3: return Draft("DraftSemiFittedShoulderDartFront", {652});
        case 4: return Draft("DraftSemiFittedFront", {653});
        case 5: return Draft("DraftSemiFittedFront", {654});
        }
        return {};
    }
    // The range test must come first, because styling - 1 is the subscript. The numbers do not
    // rise with the styling: 2 gives 725 and 3 gives 724.
    if (Between(code, 5, 6) && Between(styling, 1, 4))
        return Draft("DraftLooseBlouseFront", {std::vector<double>{723, 725, 724, 726}[styling - 1]});
    // The tunics pass the whole option index on instead of a styling taken out of it.
    if (Between(code, 7, 9))
        return Draft("DraftTunicFront", {720, static_cast<double>(index)});
    if (Between(code, 10, 12))
        return Draft("DraftTunicFront", {721, static_cast<double>(index)});
    if (Between(code, 13, 16) && Between(styling, 1, 2))
        return Draft("DraftPrincessShirtFront", {styling == 1 ? 17.0 : 12.0});
    if (Between(code, 17, 20) && Between(styling, 1, 2))
        return Draft("DraftLooseShirtFront", {styling == 1 ? 716.0 : 717.0});
    if (Between(code, 21, 23))
        return Draft("DraftFittedPulloverFront", {713});
    if (MensShirt(code))
        return Draft("DraftMensShirtFront", {static_cast<double>(code)});
    // The last argument tells front from back: 1 here and 0 in Back, with the same routine and the
    // same other arguments.
    if (KnitTop(code))
        return Draft("DraftKnitTop", {static_cast<double>(code), static_cast<double>(index),
                                      static_cast<double>(size), 1});
    return {};
}

Call Back(int code, int index, int size)
{
    auto back = [](double backCode) { return Draft("DraftBackBodice", {backCode}); };
    if (Between(code, 1, 4))
        return back(901);
    if (Between(code, 5, 6))
        return back(931);
    if (Between(code, 7, 9))
        return back(930);
    if (Between(code, 10, 12))
        return back(932);
    // The only backs of the blouse codes that depend on the option index. Index 3 folds to styling
    // 1 and gives 903, index 4 to styling 2 and gives 904.
    if (Between(code, 13, 16)) {
        const int styling = Styling(code, index);
        return Between(styling, 1, 2) ? back(styling == 1 ? 903 : 904) : Call{};
    }
    if (Between(code, 17, 20))
        return back(905);
    if (Between(code, 21, 23))
        return back(902);
    if (MensShirt(code))
        return Draft("DraftMensShirtBack", {static_cast<double>(code)});
    if (KnitTop(code))
        return Draft("DraftKnitTop", {static_cast<double>(code), static_cast<double>(index),
                                      static_cast<double>(size), 0});
    return {};
}

// The men's shirts hand the sleeve routine their own code, which it turns
// into the sleeve of the chosen option.
Call Sleeve(int code)
{
    // A code without a row, such as 4, 9, 12, 16, 20 or 23, has no sleeve even when the request's
    // sleeve flag is set. Two codes may share a sleeve: 7 and 10 both draft 608.
    struct Row {
        int code, sleeve;
    };
    static constexpr Row Sleeves[] = {
        {1, 605},  {2, 606},  {3, 607},  {5, 610},  {6, 611},  {7, 608},  {8, 609},
        {10, 608}, {11, 609}, {13, 615}, {14, 616}, {15, 617}, {17, 612}, {18, 613},
        {19, 614}, {21, 618}, {22, 619}, {25, 25},  {36, 36},  {34, 34},
    };
    for (const Row& row : Sleeves)
        if (row.code == code)
            return Draft("DraftGarmentSleeve", {static_cast<double>(row.sleeve)});
    if (Between(code, 26, 33))
        return Draft("DraftGarmentSleeve", {630});
    return {};
}

// The placket of the tunics, the pullover and the T-shirts, and the
// pullover's teardrop back facing.
Call Other(int code, int index)
{
    // These codes get the placket whatever their option index is, so for them the request's
    // closure flag alone decides.
    if (Between(code, 7, 12) || Between(code, 26, 33))
        return Draft("DraftPocketPiece", {510});
    if (Between(code, 21, 23)) {
        // The pullover's index holds closure and pocket together in pairs: 3 and 4 have the
        // placket, 5 and 6 the teardrop. The even one of a pair has the pocket, which Pockets
        // tests, so index 4 yields both a placket and a pocket piece.
        if (Between(index, 3, 4))
            return Draft("DraftPocketPiece", {510});
        if (Between(index, 5, 6))
            return Draft("DraftCollar", {902, 511});
    }
    return {};
}

Call Collar(int code, int index, int size)
{
    if (Between(code, 5, 6)) {
        if (Between(index, 11, 14))
            return Draft("DraftCollar", {931, 950});
        if (index >= 15)
            return Draft("DraftCollar", {931, 951});
        return {};
    }
    if (Between(code, 13, 20)) {
        // Each pair of indexes is one neckline with its two stylings, so index 5 is the third
        // neckline and gives 953. From 7 upward there is no collar piece.
        if (Between(index, 1, 6))
            return Draft("DraftCollar", {905, index <= 2 ? 955.0 : index <= 4 ? 954.0 : 953.0});
        return {};
    }
    // The index is not looked at here, so the request's collar flag alone decides whether the
    // pullover has this piece.
    if (Between(code, 21, 23))
        return Draft("DraftCollar", {902, 952});
    if (MensShirt(code))
        return Draft("DraftCollar", {static_cast<double>(code), static_cast<double>(index)});
    // The size goes along because this collar is drafted to the knit size, as are the front and
    // back. Codes 34 and 37 have no collar piece.
    if (Between(code, 26, 33))
        return Draft("DraftCollar", {static_cast<double>(code), static_cast<double>(size)});
    return {};
}

// The separate pocket pieces. The knit tops draw their chest pocket beside
// the front; the men's shirt fronts only mark where theirs goes.
Call Pockets(int code, int index)
{
    if (Between(code, 7, 12)) {
        // An index in none of the three lists, such as 1, 2, 9, 13 or 17, has no pocket piece.
        if (In(index, {3, 4, 10, 14, 18}))
            return Draft("DraftPocketPiece", {505});
        if (In(index, {5, 6, 11, 15, 19}))
            return Draft("DraftPocketPiece", {506});
        if (In(index, {7, 8, 12, 16, 20}))
            return Draft("DraftPocketPiece", {507});
        return {};
    }
    if ((Between(code, 21, 23) && index % 2 == 0) || MensShirt(code))
        return Draft("DraftPocketPiece", {505});
    return {};
}

}  // namespace

std::optional<PieceCall> GarmentPieceCall(const GarmentPrintRequest& request, GarmentPiece piece,
                                          int knitSize)
{
    // The front and back depend on the indexes alone. The other four pieces need both a nonzero
    // flag in the request and a match in their helper, so either one can withhold the piece.
    const int code = request.styleIndex, index = request.optionIndex;
    switch (piece) {
    case GarmentPiece::Front: return Front(code, index, knitSize);
    case GarmentPiece::Back: return Back(code, index, knitSize);
    case GarmentPiece::Sleeve: return request.sleeve ? Sleeve(code) : Call{};
    case GarmentPiece::Other: return request.closure ? Other(code, index) : Call{};
    case GarmentPiece::Collar: return request.collar ? Collar(code, index, knitSize) : Call{};
    case GarmentPiece::Pockets: return request.pocket ? Pockets(code, index) : Call{};
    }
    return {};
}

const DraftingRoutine* FindPieceRoutine(const PieceCall& call)
{
    const DraftingRoutine* routine = FindDraftingRoutine(call.routine);
    // A routine whose argument count differs is treated as absent, so a caller that tests for null
    // never runs it with a list of the wrong length.
    return routine && routine->arguments.size() == call.arguments.size() ? routine : nullptr;
}

const char* GarmentPieceName(GarmentPiece piece)
{
    switch (piece) {
    case GarmentPiece::Front: return "Front";
    case GarmentPiece::Back: return "Back";
    case GarmentPiece::Sleeve: return "Sleeve";
    case GarmentPiece::Other: return "Other";
    case GarmentPiece::Collar: return "Collar";
    case GarmentPiece::Pockets: return "Pockets";
    }
    return "";
}
