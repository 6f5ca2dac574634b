#pragma once

#include <algorithm>

#include "formulas/units.h"
#include "formulas/water_bodies/hydraulics.h"
#include "store/routing/reach.h"

// What all methods of routing sediment have in common.

namespace morvandel {

/// A reach with no more water than this, m3, moves no sediment.
constexpr float least_carrying_volume = 0.01f;

/// The velocity, m/s, at which sediment is carried: 1 cm/s in a mere `trickle`, and never above 5 m/s.
inline float carrying_velocity(float flow, float area, bool trickle) {
    return trickle ? 0.01f : std::min(flow / area, 5.0f);
}

/// Eroded channel material, t, sets its organic nitrogen and phosphorus free.
inline void release_nutrients(ReachSediment& reach, float eroded) {
    reach.ch_orgn = eroded * reach.ch_onco / 1000;
    reach.ch_orgp = eroded * reach.ch_opco / 1000;
}

/// A great flood of `volume` m3 deepens, widens and flattens the channel, until that has cut through its whole fall.
inline void cut_down(Reach& reach, float volume, float depth) {
    if (volume <= 1.4e6f || reach.ch_d - reach.ch_di >= m_per_km * reach.ch_si * reach.ch_li) return;
    const float cut = 358.6f * depth * reach.ch_s * reach.ch_cov1;
    reach.ch_d += cut;
    reach.ch_w = reach.ch_d * reach.ch_wdr;
    reach.ch_s = std::max(0.0001f, reach.ch_s - cut / (m_per_km * reach.ch_l2));
    reach.phi = ttcoef(reach);
}

}  // namespace morvandel
