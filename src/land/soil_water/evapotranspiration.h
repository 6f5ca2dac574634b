#pragma once

#include "store/hru.h"
#include "store/hru_day.h"
#include "store/surroundings.h"

namespace morvandel {

/// Potential evapotranspiration by the basin's method, which may be to take the measured value `petmeas`.
/// Penman-Monteith also gives the potential transpiration.
void etpot(Hru& hru, HruDay& day, const Surroundings& around, float petmeas);

/// Spends the potential on the canopy, then on the plants, the snow and the soil. The plants' share `ep_max` is only
/// set aside: they take it up as they grow.
void etact(Hru& hru, HruDay& day, const Surroundings& around);

}  // namespace morvandel
