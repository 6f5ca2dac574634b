#pragma once

#include "store/basin.h"
#include "store/databases.h"
#include "store/hru.h"
#include "store/hru_day.h"

namespace morvandel {

/// Fills the canopy from the day's precipitation, and returns the mm that it gained. A canopy that has lost leaves
/// lets its surplus drip, which is a negative gain.
float canopyint(Hru& hru, HruDay& day, const Crop& crop, const Basin& basin);

}  // namespace morvandel
