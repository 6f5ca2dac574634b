#pragma once

#include "formulas/units.h"
#include "store/routing/reach_day.h"
#include "store/surroundings.h"

namespace morvandel {

/// The volume of the layer of the bed that holds pesticide, m3.
inline float active_bed_volume(const Reach& reach) {
    return reach.ch_w * reach.ch_l2 * m_per_km * reach.chpst.bed_act;
}

/// A day's balance of the routed pesticide in the water and the bed of a reach.
void rtpest(Reach& reach, ReachDay& day, const Basin& basin);

/// The same balance in each time step.
void rthpest(Reach& reach, ReachDay& day, const Surroundings& around);

}  // namespace morvandel
