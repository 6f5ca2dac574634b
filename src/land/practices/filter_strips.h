#pragma once

#include "store/hru.h"
#include "store/hru_day.h"
#include "store/surroundings.h"

namespace morvandel {

/// A vegetated strip, which takes in part of the runoff and traps sediment by how heavily it is loaded.
void filter(Hru& hru, HruDay& day, const Surroundings& around);

/// A simple strip, which traps a share of the surface loads that depends only on its width.
void filtw(Hru& hru, HruDay& day, const Surroundings& around);

/// A riparian buffer, which removes nitrate from lateral and groundwater flow.
void buffer(Hru& hru);

}  // namespace morvandel
