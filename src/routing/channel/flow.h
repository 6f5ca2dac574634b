#pragma once

#include "store/routing/reach_day.h"
#include "store/surroundings.h"

// Each method shares the inflow and the stored water between outflow, storage, transmission loss and evaporation, and
// finds the depth, rate and travel time of the flow.

namespace morvandel {

/// Variable storage, for a day: the longer the travel time, the more of the water stays.
void rtday(ReachWater& reach, ReachDay& day, const Surroundings& around);

/// Muskingum, for a day, in as many sub-steps as keep the method stable.
void rtmusk(ReachWater& reach, ReachDay& day, const Surroundings& around);

/// Variable storage, by time steps.
void rtdt(ReachWater& reach, ReachDay& day, const Surroundings& around);

/// Muskingum, by time steps.
void rthmusk(ReachWater& reach, ReachDay& day, const Surroundings& around);

}  // namespace morvandel
