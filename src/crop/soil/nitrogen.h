#pragma once

#include "store/hru.h"
#include "store/hru_day.h"
#include "store/surroundings.h"

namespace morvandel {

/// The static model: mineralises the nitrogen and phosphorus of humus and residue, and denitrifies nitrate.
void nminrl(Hru& hru, HruDay& day, const Surroundings& around);

/// Takes nitrate from a layer at `rate` a day for each per cent of carbon; returns the kg/ha lost to the air.
float denitrify(SoilLayer& layer, float rate);

/// Turns ammonium into nitrate, and loses some of it to the air.
void nitvol(Hru& hru, const Surroundings& around);

/// Adds the nitrogen in rain and dry deposition to the top layer.
void nrain(Hru& hru, HruDay& day, const Surroundings& around);

/// Moves nitrate with surface runoff, tile flow, lateral flow and percolation.
void nlch(Hru& hru, const HruDay& day, const Basin& basin);

}  // namespace morvandel
