#pragma once

#include "store/calendar.h"
#include "store/subbasin.h"

namespace morvandel {

/// Sends their shares of `sub_ubnrunoff` and `sub_ubntss` through the subbasin's filter systems and retention basins,
/// and puts what these release in their place.
void distributed_bmps(Subbasin& subbasin, const Calendar& today, int idt);

}  // namespace morvandel
