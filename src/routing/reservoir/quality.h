#pragma once

#include "store/routing/hydrograph.h"
#include "store/routing/reservoir.h"

namespace morvandel {

/// Mixes the inflowing nutrients into the reservoir, lets some settle and some flow out, and derives algae and clarity.
void resnut(Reservoir& reservoir, ReservoirDay& day, const Loads& inflow, int month);

/// The day's balance of the routed pesticide in the water and in the bed of a reservoir.
void lakeq(Reservoir& reservoir, ReservoirDay& day, const Loads& inflow);

}  // namespace morvandel
