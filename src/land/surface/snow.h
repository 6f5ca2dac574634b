#pragma once

#include "store/hru.h"
#include "store/hru_day.h"
#include "store/surroundings.h"

namespace morvandel {

/// Snowfall and melt, over the whole HRU or in each elevation band. The canopy has `intercepted` mm today.
void snom(Hru& hru, HruDay& day, const Surroundings& around, float intercepted);

/// Takes up to `demand` mm from the snow that lies in air above freezing; returns what was taken.
float sublimate(Hru& hru, const Subbasin& subbasin, float demand);

}  // namespace morvandel
