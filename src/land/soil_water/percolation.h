#pragma once

#include "store/hru.h"
#include "store/hru_day.h"
#include "store/surroundings.h"

namespace morvandel {

/// Whether a septic system discharges during a call of `percmain`. It does so once a day, in the HRU's own turn.
enum class Effluent : bool { withheld, added };

/// Routes `day.inflpcp` and `day.aird` through the soil, which gives percolation, lateral flow and tile flow.
void percmain(Hru& hru, HruDay& day, const Surroundings& around, Effluent effluent = Effluent::added);

}  // namespace morvandel
