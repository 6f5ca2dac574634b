#pragma once

#include "store/basin.h"
#include "store/hru.h"
#include "store/hru_day.h"

namespace morvandel {

/// The height, mm, of the water table that is perched on the impervious layer. With `iwtdn` this moves `wat_tbl`.
float perched_water_table(Hru& hru, const Basin& basin);

/// Moves the reported water table `wtab` by the balance of the last 30 days, of which today is number `nd_30`.
void wattable(Drainage& drainage, const HruDay& day, int nd_30);

}  // namespace morvandel
