#pragma once

#include "store/hru.h"
#include "store/hru_day.h"
#include "store/surroundings.h"

namespace morvandel {

/// The day's curve number, from the wetness of the soil and whether it is frozen.
void dailycn(Hru& hru, const Basin& basin);

/// The surface runoff `surfq` that the day's water generates: by the curve number, or step by step after Green & Ampt.
void volq(Hru& hru, HruDay& day, const Surroundings& around);

}  // namespace morvandel
