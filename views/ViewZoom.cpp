/*
 * Moves the shared Style.ViewZoom one step, stopping at its two limits.
 */
#include "views/ViewZoom.h"

#include "draft/StyleState.h"

void ZoomPreviewIn()
{
    if (Style.ViewZoom < LargestViewZoom)
        ++Style.ViewZoom;
}

void ZoomPreviewOut()
{
    if (Style.ViewZoom > SmallestViewZoom)
        --Style.ViewZoom;
}
