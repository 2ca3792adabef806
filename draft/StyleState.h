// What the open style view asks the drafting routines for; several routines
// read these besides their arguments.
#pragma once

struct StyleState {
    int CurrentStyleIndex = 0;
    int StyleOptionIndex = 0;
    int ViewZoom = 15;       // preview pixels per inch
    int PatternIsFront = 0;  // captured points are y upward

    void Reset() { *this = StyleState{}; }
};
extern StyleState Style;
