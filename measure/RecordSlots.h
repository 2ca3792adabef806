// The record's float slots by name, for tables that address fields by slot
// (GetSlot, SetSlot) because the packed fields cannot be pointed at.
#pragma once

#include <cstddef>

namespace Slot {
enum : std::size_t {
    BackFullLength, FrontFullLength, BackWidthAcrossShoulders, FrontWidthAcrossShoulders,
    CenterBackWaistLength, CenterFrontWaistLength, ShoulderLength, Neck, BackShoulderSlope,
    FrontShoulderSlope, BackFullBodyWidth, FrontFullBodyWidth, ReservedSlot12,
    WidthAcrossShoulderBlades, BackWaist, FrontWaist, FrontBodyWidth, WidthAcrossChest,
    CenterFrontSkirtLength, CenterBackSkirtLength, ShoulderToBustApex, CenterFrontToBustApex,
    BottomCircumference, OverarmLength, UnderarmLength, BicepsCircumference, ElbowCircumference,
    WristCircumference, ReservedSlot28, HipCircumference, ShortsLength, CrotchDepth, OutseamLength,
};
}  // namespace Slot
