#pragma once

#include "store/basin.h"
#include "store/hru.h"
#include "store/hru_day.h"

namespace morvandel {

/// The tile flow `qtile` under the water table `wt_shall`. It comes from the water above field capacity, top layer
/// first.
void drain_to_tiles(Hru& hru, HruDay& day, const Basin& basin);

}  // namespace morvandel
