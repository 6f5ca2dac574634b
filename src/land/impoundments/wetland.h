#pragma once

#include "store/hru.h"
#include "store/hru_day.h"

namespace morvandel {

/// Passes the wetland's share of the day's water, sediment and nutrients through it. Called for every HRU, with or
/// without a wetland, since it also clears negative yields.
void wetlan(Hru& hru, HruDay& day, int month);

}  // namespace morvandel
