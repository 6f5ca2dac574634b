#pragma once

#include "store/basin.h"
#include "store/routing/reach_day.h"

namespace morvandel {

/// Mixes the arriving bacteria with those in the reach and lets them die off: in each time step, and for the day.
void rtbact(ReachQuality& reach, ReachDay& day, const Basin& basin);

}  // namespace morvandel
