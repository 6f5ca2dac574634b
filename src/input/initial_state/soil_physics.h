#pragma once

#include "store/parm.h"

namespace morvandel {

/// Derives how much water an HRU's soil can hold and holds at the start, how it erodes, where its drains lie, and its
/// curve numbers. Adds its water and snow to the watershed's initial stores.
void soil_phys(Hru& hru, const Basin& basin, Watershed& watershed);

}  // namespace morvandel
