#pragma once

#include "store/basin.h"
#include "store/hru.h"
#include "store/hru_day.h"

namespace morvandel {

/// How much richer in nutrients the eroded sediment is than the soil. Drops a yield that is next to nothing.
void enrsb(Hru& hru, HruDay& day);

/// Algae, oxygen demand and dissolved oxygen in the surface runoff.
void subwq(Hru& hru, HruDay& day, const Basin& basin);

/// Adds the sediment and organic nutrients that lateral and groundwater flow carry.
void latsed(Hru& hru);

}  // namespace morvandel
