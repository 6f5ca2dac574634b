#pragma once

#include "store/hru.h"
#include "store/hru_day.h"
#include "store/surroundings.h"

namespace morvandel {

/// The share `al5` of the day's rain that fell in its wettest half hour: from the steps, the month's mean, or a draw.
void alph(Hru& hru, HruDay& day, const Surroundings& around);

/// The peak rate of the runoff, by the modified rational formula.
void pkq(const Hru& hru, HruDay& day);

/// Lowers the runoff and its peak by what seeps into the bed of the tributaries. The peak must be above 0.
void tran(const Hru& hru, HruDay& day, const Tributary& tributary);

}  // namespace morvandel
