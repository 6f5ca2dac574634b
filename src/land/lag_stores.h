#pragma once

#include "store/basin.h"
#include "store/hru.h"
#include "store/hru_day.h"

namespace morvandel {

/// Holds back surface runoff on its way to the channel; what arrives today is `qday`.
void surfst_h2o(Hru& hru, HruDay& day, const Basin& basin);

/// Likewise holds back the sediment, nutrients and pesticides of the runoff. Bacteria pass at once.
void surfstor(Hru& hru, HruDay& day, const Basin& basin);

/// Holds back lateral and tile flow, with their nitrate and pesticide, on their way to the channel.
void substor(Hru& hru, HruDay& day);

}  // namespace morvandel
