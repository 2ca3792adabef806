#include "support/ResetState.h"

#include "canvas/DraftContext.h"
#include "draft/StyleState.h"
#include "geometry/Geometry.h"
#include "measure/MeasurementRecord.h"
#include "platform/Dialogs.h"

void ResetProcessState()
{
    initgeometry();
    Draft.Reset();
    Captured.Reset();
    Measurements.Reset();
    Style.Reset();
    Platform.Reset();
}
