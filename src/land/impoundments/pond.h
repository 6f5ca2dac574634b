#pragma once

#include "store/hru.h"
#include "store/hru_day.h"

namespace morvandel {

/// Passes the pond's share of the day's water, sediment and nutrients through it. Called for every HRU, with or without
/// a pond, since it also clears negative yields.
void hrupond(Hru& hru, HruDay& day, int month);

/// Likewise step by step, in a run that routes steps. The pond then catches only surface runoff.
void hrupondhr(Hru& hru, HruDay& day, int month);

}  // namespace morvandel
