#pragma once

#include "store/hru.h"
#include "store/hru_day.h"
#include "store/surroundings.h"

namespace morvandel {

/// Replaces the impervious share of the day's loads by those of paved land.
void urban(Hru& hru, const HruDay& day, const Surroundings& around);

/// The same in a run that routes steps, where each wet step washes solids off the streets.
void urbanhr(Hru& hru, HruDay& day, const Surroundings& around);

}  // namespace morvandel
