// What the open style view asks the drafting routines for; several routines
// read these besides their arguments.
#pragma once

class TextSink;

struct StyleState {
    int CurrentStyleIndex = 0;
    int StyleOptionIndex = 0;
    int ViewZoom = 15;       // preview pixels per inch
    int PatternIsFront = 0;  // captured points are y upward
    // Knit-top size button 600 (extra small) ... 604 (extra large) of the
    // print dialog, which opens on Large.
    int TShirtSize = 603;
    float FirstDartWidth = 0.75f;  // skirts: the first waist dart, inches
    int PantsVent = 0;             // pants view "Open Vent": shorts get a vent notch
    // Shirt view: the men's shirt back styling, 960 center tucks, 961 side
    // tucks, 962 inverted pleat, 963 darts.
    int BackStyling = 960;
    // The main window's caption, where the pants routines report incomplete
    // measurements; without one they write into Draft.StatusLine.
    TextSink* MainWindowCaption = nullptr;

    void Reset() { *this = StyleState{}; }
};
extern StyleState Style;
