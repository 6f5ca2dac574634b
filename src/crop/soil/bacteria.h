#pragma once

#include "store/hru.h"
#include "store/hru_day.h"
#include "store/surroundings.h"

namespace morvandel {

/// Washes bacteria off the foliage, lets them die off, and carries them away in runoff, sediment and percolation.
void bacteria(Hru& hru, HruDay& day, const Surroundings& around);

}  // namespace morvandel
