#pragma once

#include "store/routing/reach_day.h"
#include "store/surroundings.h"

// Sediment as one class, reported as silt. It settles or erodes towards what the flow can carry.

namespace morvandel {

/// A headwater reach hands on what it gets, whenever it flows.
void pass_sediment_through(ReachDay& day);

/// For a day, with Bagnold's capacity.
void rtsed(Reach& reach, ReachDay& day, const Surroundings& around);

/// By time steps, with the capacity that `sed_ch` chooses.
void rthsed(Reach& reach, ReachDay& day, const Surroundings& around);

}  // namespace morvandel
