/*
 * Returns the process-wide objects to their start state. The listener calls it before and after
 * each test, so a test does not inherit what the last one left in them.
 */
#include "support/ResetState.h"

#include "app/Shell.h"
#include "canvas/DraftContext.h"
#include "draft/Bodices.h"
#include "draft/StyleState.h"
#include "editor/PatternEditor.h"
#include "canvas/DraftHelpers.h"
#include "measure/MeasurementFiles.h"
#include "measure/MeasurementRecord.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "views/StyleNames.h"

void ResetProcessState()
{
    InitDraftingGeometry();
    Draft.Reset();
    Captured.Reset();
    Measurements.Reset();
    RecordFiles.Reset();
    Style.Reset();
    Bodice.Reset();
    Platform.Reset();
    Printing.Reset();
    Shell.Reset();
    Views.Reset();
    Editor.Reset();
}
