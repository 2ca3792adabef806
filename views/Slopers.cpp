/*
 * Keeps a table that ties each style button to a drafting routine, and drafts or prints the chosen
 * entry. The choice lives in the global Style.CurrentStyleIndex as a button id: opening sets it, a
 * button replaces it, and DrawSloperPiece looks it up whenever it draws. Preview and print share
 * that drawing function; a print stores its scale in Draft.UnitsPerInch first, and the draw keeps
 * it while PrinterMode is set.
 */
#include "views/Slopers.h"

#include "canvas/DraftContext.h"
#include "draft/Bodices.h"
#include "draft/Necklines.h"
#include "draft/Skirts.h"
#include "draft/Sleeves.h"
#include "draft/StyleState.h"
#include "measure/MeasurementRecord.h"
#include "platform/Printer.h"
#include "views/PrintTiled.h"

#include <array>
#include <cstdio>

namespace {

// The basic sleeve is the one routine without a style code.
int BasicSleeve(int, int scale) { return DraftBasicSleeve(scale); }

// Sleeves count as Front in the table, since the value gives the direction of the points and not
// the side of the body.
constexpr int Front = 1, Back = 0;
constexpr int FirstPiece = 801;

// The style code often differs from the button id: button 832 drafts code 17 and 901 drafts code
// 101. Ids have to be unique, because the search stops at the first match.
constexpr std::array Pieces{
    SloperPiece{801, DraftFrontBodice, 1, Front, "slo801"},
    SloperPiece{802, DraftFrontBodice, 2, Front, "slo802"},
    SloperPiece{803, DraftFrontNecklineVariant, 3, Front, "slo803"},
    SloperPiece{804, DraftFrontNecklineVariant, 4, Front, "slo804"},
    SloperPiece{805, DraftFrontNecklineVariant, 5, Front, "slo805"},
    SloperPiece{806, DraftFrontBodice, 6, Front, "slo806"},
    SloperPiece{807, DraftFrontBodice, 7, Front, "slo807"},
    SloperPiece{808, DraftFrontBodice, 8, Front, "slo808"},
    SloperPiece{809, DraftFrontBodice, 9, Front, "slo809"},
    SloperPiece{810, DraftFrontBodice, 10, Front, "slo810"},
    SloperPiece{811, DraftFrontBodice, 11, Front, "slo811"},
    SloperPiece{812, DraftFrontBodice, 12, Front, "slo812"},
    SloperPiece{813, DraftFrontBodice, 13, Front, "slo813"},
    SloperPiece{814, DraftFrontBodice, 14, Front, "slo814"},
    SloperPiece{815, DraftFrontBodice, 15, Front, "slo815"},
    SloperPiece{816, DraftFrontBodice, 16, Front, "slo816"},
    SloperPiece{832, DraftFrontBodice, 17, Front, "slo832"},
    SloperPiece{833, DraftFrontBodice, 18, Front, "slo833"},
    SloperPiece{901, DraftBackBodice, 101, Back, "slo901"},
    SloperPiece{902, DraftBackBodice, 102, Back, "slo902"},
    SloperPiece{903, DraftBackNecklineVariant, 103, Back, "slo903"},
    SloperPiece{904, DraftBackNecklineVariant, 104, Back, "slo904"},
    SloperPiece{905, DraftBackNecklineVariant, 105, Back, "slo905"},
    SloperPiece{906, DraftBackBodice, 106, Back, "slo906"},
    SloperPiece{907, DraftBackBodice, 107, Back, "slo907"},
    SloperPiece{908, DraftBackBodice, 108, Back, "slo908"},
    SloperPiece{909, DraftBackBodice, 109, Back, "slo909"},
    SloperPiece{910, DraftBackBodice, 110, Back, "slo910"},
    SloperPiece{601, BasicSleeve, 0, Front, "slo601"},
    SloperPiece{602, DraftGarmentSleeve, 602, Front, "slo602"},
    SloperPiece{603, DraftGarmentSleeve, 603, Front, "slo603"},
    SloperPiece{604, DraftGarmentSleeve, 604, Front, "slo604"},
    SloperPiece{401, DraftSkirtFront, 401, Front, "slo401"},
    SloperPiece{402, DraftSkirtFront, 402, Front, "slo402"},
    SloperPiece{403, DraftSkirtFront, 403, Front, "slo403"},
    SloperPiece{411, DraftSkirtBack, 411, Back, "slo411"},
    SloperPiece{412, DraftSkirtBack, 412, Back, "slo412"},
    SloperPiece{413, DraftSkirtBack, 413, Back, "slo413"},
};

}  // namespace

std::span<const SloperPiece> SloperPieces() { return Pieces; }

const SloperPiece* FindSloperPiece(int id)
{
    for (const SloperPiece& piece : Pieces)
        if (piece.id == id)
            return &piece;
    return nullptr;
}

void OpenSlopersView() { Style.CurrentStyleIndex = FirstPiece; }

void CloseSlopersView() { Style.CurrentStyleIndex = 0; }

// The id is not checked here; one without a table entry makes DrawSloperPiece return 0.
void ChooseSloperPiece(int id) { Style.CurrentStyleIndex = id; }

std::string SlopersCaption()
{
    return std::string("Select Styles -- Measurements of ") + Measurements.Record.RecordName;
}

int DrawSloperPiece()
{
    // Without a print running the zoom replaces any scale left from an earlier print.
    if (!Draft.PrinterMode)
        Draft.UnitsPerInch = Style.ViewZoom;
    const SloperPiece* piece = FindSloperPiece(Style.CurrentStyleIndex);
    return piece ? piece->draft(piece->code, Draft.UnitsPerInch) : 0;
}

int SloperPatternIsFront(int id)
{
    const SloperPiece* piece = FindSloperPiece(id);
    return piece ? piece->front : 0;
}

std::string SloperPrintQuestion(int scale)
{
    // The fixed text takes 42 characters, the longest int 11, and the percent sign and end mark 2
    // more, so at most 55 of the 64 are needed.
    char text[64];
    std::snprintf(text, sizeof text, "Print currently showing pattern at scale: %d%%", scale);
    return text;
}

int PrintSloperPiece(WindowHandle view, int scale, const PrintOptions& options)
{
    if (scale < 1) {
        MessageBox(Platform.MainWindow, "The scale to print must be 1% or more.  100% is full size.",
                   "Print sloper", MsgButtons::Ok, MsgIcon::Exclamation);
        return 0;
    }
    if (MessageBox(Platform.MainWindow, SloperPrintQuestion(scale), "Print sloper", MsgButtons::YesNo) !=
        MsgAnswer::Yes)
        return 0;
    // Set after the answer, so a No leaves both values as they were. PrintTiled expects its caller
    // to do this.
    Printing.UserAbort = 0;
    Draft.UnitsPerInch = scale;
    // The lambda drops the routine's result, which PieceDrawing has no place for, and reads the
    // chosen id each time it runs.
    return PrintTiled(view, [] { DrawSloperPiece(); }, options);
}
