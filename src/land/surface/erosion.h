#pragma once

#include "store/hru.h"
#include "store/hru_day.h"
#include "store/surroundings.h"

namespace morvandel {

/// The erosivity of the day's rain, which only the reported USLE soil loss uses.
void eiusle(Hru& hru, HruDay& day, const Surroundings& around);

/// The sediment yield by the Modified Universal Soil Loss Equation, and the soil loss by the USLE.
void ysed(Hru& hru, HruDay& day, const Surroundings& around);

/// The sediment yield of each step, detached by raindrops and by overland flow.
void ovr_sed(const Hru& hru, HruDay& day, const Surroundings& around);

}  // namespace morvandel
