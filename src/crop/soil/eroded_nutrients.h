#pragma once

#include "store/hru.h"
#include "store/hru_day.h"

namespace morvandel {

/// Takes the organic nitrogen on the day's sediment from the top layer, under the static model.
void orgn(Hru& hru, const HruDay& day);

/// Likewise under the carbon model.
void orgncmorv(Hru& hru, const HruDay& day);

/// Takes the organic and mineral phosphorus on the day's sediment from the top layer.
void psed(Hru& hru, const HruDay& day);

}  // namespace morvandel
