#pragma once

#include "store/databases.h"
#include "store/hru.h"
#include "store/hru_day.h"

namespace morvandel {

/// Root depth, transpiration out of the soil layers, and the stress of too little water or too little air.
void swu(Hru& hru, HruDay& day, const Crop& crop);

}  // namespace morvandel
