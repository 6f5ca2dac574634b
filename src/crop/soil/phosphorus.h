#pragma once

#include "store/hru.h"
#include "store/hru_day.h"
#include "store/surroundings.h"

namespace morvandel {

/// Exchanges phosphorus between the soluble, active and stable pools, with the basin's fixed sorption coefficient.
void pminrl(Hru& hru, HruDay& day, const Surroundings& around);

/// Likewise, with coefficients and rates that follow the clay, carbon, phosphorus and water of each layer.
void pminrl2(Hru& hru, HruDay& day, const Surroundings& around);

/// Moves soluble phosphorus with surface runoff, percolation and tile flow.
void solp(Hru& hru, HruDay& day, const Surroundings& around);

}  // namespace morvandel
