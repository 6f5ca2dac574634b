#pragma once

#include "store/hru.h"
#include "store/hru_day.h"
#include "store/surroundings.h"

namespace morvandel {

/// Moves the temperature of each layer towards a mix of the day's surface temperature and the annual mean.
void solt(Hru& hru, const HruDay& day, const Surroundings& around);

}  // namespace morvandel
