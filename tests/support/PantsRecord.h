// The pants record of the pants tests, with round numbers so that the pieces'
// points can be worked out by hand: hip 40, front and back waist 14, crotch
// depth 10, outseam 40, shorts 16.
#pragma once

#include "measure/MeasurementRecord.h"

inline void SetPantsRecord()
{
    MeasurementRecord& r = Record();
    r.HipCircumference = 40;
    r.FrontWaist = 14;
    r.BackWaist = 14;
    r.CrotchDepth = 10;
    r.OutseamLength = 40;
    r.ShortsLength = 16;
}
