#pragma once

#include "store/basin.h"
#include "store/hru.h"
#include "store/hru_day.h"

namespace morvandel {

/// Opens the cracks of a drying soil and closes those of a wet one; returns their volume, mm.
float crackvol(SoilProfile& soil);

/// Runoff first fills the cracks.
void crackflow(Hru& hru, HruDay& day, const Basin& basin);

/// Leads infiltration down the cracks, where it wets the soil from the bottom up; returns the mm that took this way.
float percmacro(Hru& hru, const HruDay& day);

}  // namespace morvandel
