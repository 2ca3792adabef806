// A bodice record with round numbers, so that the block's points can be
// worked out by hand (8-15-17 and 1.5-2-2.5 triangles):
//   front: W (0, -17), CN (0, -2), S (-8, -2), N (-3.2, 0) (2-4.8-5.2),
//   U (-9, -7.5), AC (-6.5, -4), B (-9.5, -10);
//   back: CBW (0, 17), CBN (0, 1.5), S (8, 2), N (2, 0), U (9, 10.25),
//   B (7, 5.375).
#pragma once

#include "canvas/DraftContext.h"
#include "measure/MeasurementRecord.h"
#include "platform/ScriptedDialogs.h"
#include "platform/TextSink.h"

#include <gtest/gtest.h>

inline void SetRoundRecord()
{
    MeasurementRecord& r = Record();
    r.FrontFullLength = 17;
    r.CenterFrontWaistLength = 15;
    r.FrontWidthAcrossShoulders = 16;
    r.FrontShoulderSlope = 17;
    r.ShoulderLength = 5.2f;
    r.FrontBodyWidth = 18;
    r.FrontFullBodyWidth = 19;
    r.WidthAcrossChest = 13;
    r.ShoulderToBustApex = 10;
    r.CenterFrontToBustApex = 4;
    r.FrontWaist = 14;
    r.BackFullLength = 17;
    r.CenterBackWaistLength = 15.5f;
    r.BackWidthAcrossShoulders = 15.5f;
    r.BackShoulderSlope = 17;
    r.Neck = 5;
    r.BackFullBodyWidth = 18;
    r.WidthAcrossShoulderBlades = 14;
    r.BackWaist = 12;
}

#define EXPECT_POINT(p, X, Y)             \
    do {                                  \
        EXPECT_NEAR((p).x, (X), 1e-9);    \
        EXPECT_NEAR((p).y, (Y), 1e-9);    \
    } while (0)

// Bodice tests start from the round record, with the status line and the
// message boxes recorded.
class RoundBodiceTest : public testing::Test {
protected:
    StringSink status;
    ScriptedDialogs dialogs;

    void SetUp() override
    {
        Draft.StatusLine = &status;
        SetRoundRecord();
    }
};
