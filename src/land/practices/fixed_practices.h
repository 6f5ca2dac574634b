#pragma once

#include "store/hru.h"
#include "store/hru_day.h"

namespace morvandel {

/// Removes fixed percentages of the loads.
void bmpfixed(Hru& hru, HruDay& day);

/// Caps the concentrations in the treated share `pot_fr` of the water yield.
void urb_bmp(Hru& hru);

}  // namespace morvandel
