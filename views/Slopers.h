// The slopers view without its window: which routine and style code each
// style button drafts, which way its captured points run, the caption and
// the print question.
#pragma once

#include "platform/Dialogs.h"
#include "views/PrintTiled.h"

#include <span>
#include <string>

struct SloperPiece {
    int id;  // the style button, and CurrentStyleIndex while it is chosen
    // The drafting routine with its style code; the scale is UnitsPerInch.
    int (*draft)(int code, int scale);
    int code;
    int front;  // PatternIsFront: 1 drafted y upward, 0 y downward
    const char* picture;  // stem of the style picture
};

// Every style button of the view, in the order of its columns.
std::span<const SloperPiece> SloperPieces();
// The piece of a style button; null for any other id.
const SloperPiece* FindSloperPiece(int id);

// Opening the view: the basic front bodice is chosen.
void OpenSlopersView();
// Closing it: nothing is chosen any more.
void CloseSlopersView();
// A style button: its piece becomes the one drafted (the view repaints).
void ChooseSloperPiece(int id);
// "Select Styles -- Measurements of " and the record's name.
std::string SlopersCaption();

// Drafts the chosen piece at UnitsPerInch, which is the preview zoom unless
// a print is running. The routine's result; 0 when nothing is chosen.
int DrawSloperPiece();
// PatternIsFront for a style button (0 for an unknown one).
int SloperPatternIsFront(int id);

// "Print currently showing pattern at scale: N%".
std::string SloperPrintQuestion(int scale);
// Print: asks the question, and on Yes prints the chosen piece at `scale`
// percent tiled over pages (or on a copy-shop page, as `options` say),
// `view` disabled meanwhile. PrintTiled's result; 0 when the user said No or
// the scale is below 1% (after saying so).
int PrintSloperPiece(WindowHandle view, int scale, const PrintOptions& options = {});
