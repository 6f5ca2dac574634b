#pragma once

#include "store/hru.h"
#include "store/hru_day.h"

namespace morvandel {

/// Recharges the aquifers, and takes revap and return flow from the shallow one.
void gwmod(Hru& hru, HruDay& day);

/// Soluble phosphorus in the return flow.
void gwnutr(Hru& hru);

/// Nitrate that enters the shallow aquifer, decays there, and leaves with its water.
void gw_no3(Hru& hru, HruDay& day);

/// Takes the month's daily withdrawals from the pond and the aquifers.
void watuse(Hru& hru, int month);

}  // namespace morvandel
