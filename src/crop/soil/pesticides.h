#pragma once

#include "store/hru.h"
#include "store/hru_day.h"
#include "store/surroundings.h"

namespace morvandel {

/// Rain of at least this many mm washes pesticides and bacteria off the foliage.
constexpr float wash_off_rain = 2.54f;

/// Washes pesticides from the foliage into the top layer. For days with at least `wash_off_rain`.
void washp(Hru& hru, const Surroundings& around);

/// Degrades pesticides on the foliage and in the soil.
void decay(Hru& hru, const Surroundings& around);

/// Moves dissolved pesticides with percolation, surface runoff and lateral flow.
void pestlch(Hru& hru, HruDay& day, const Surroundings& around);

/// Takes the pesticides on the day's sediment from the top layer. Follows `pestlch`.
void pesty(Hru& hru, const HruDay& day);

}  // namespace morvandel
