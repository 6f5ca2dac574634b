#pragma once

#include "store/hru.h"
#include "store/hru_day.h"

namespace morvandel {

/// Filters the runoff on the grassed sides of a waterway, and deposits what the flow in it cannot carry.
void grass_wway(Hru& hru, HruDay& day);

}  // namespace morvandel
