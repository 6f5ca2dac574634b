#pragma once

#include "store/parm.h"

namespace morvandel {

/// Cuts an HRU's withdrawals to its share of the subbasin's, and gives its irrigation a limit if it has none.
void h2omgt_init(Hru& hru);

/// Derives how fast water reaches the channels and travels along them. Needs the shares that `rteinit` sets.
void hydroinit(Parm& parm);

}  // namespace morvandel
