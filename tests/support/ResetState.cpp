#include "support/ResetState.h"

#include "canvas/DraftContext.h"
#include "draft/StyleState.h"
#include "canvas/DraftHelpers.h"
#include "measure/MeasurementRecord.h"
#include "platform/Dialogs.h"

void ResetProcessState()
{
    InitDraftingGeometry();
    Draft.Reset();
    Captured.Reset();
    Measurements.Reset();
    Style.Reset();
    Platform.Reset();
}
