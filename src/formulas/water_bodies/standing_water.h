#pragma once

#include <algorithm>
#include <cmath>

#include "formulas/numbers.h"
#include "formulas/units.h"

namespace morvandel {

/// In a run that routes steps, ponds and reservoirs evaporate this share of the potential ET, whatever their files say.
constexpr float step_evaporation_over_pet = 0.6f;

/// The storage, m3, at which a pond or reservoir is run in a month without a target of its own.
///
/// In the months strictly between `after` and `before`, which may span the year end, it is kept full. In the others it
/// leaves room for floods, the more the wetter the soil is.
inline float seasonal_target(float principal, float emergency, int month, int after, int before, float soil_water,
                             float field_capacity) {
    const bool kept_full = after < before ? month > after && month < before : month > after || month < before;
    if (kept_full) return emergency;
    const float wetness = field_capacity > 0 ? std::min(1.0f, soil_water / field_capacity) : 1;
    return principal + 0.5f * (1 - wetness) * (emergency - principal);
}

/// The share of the entering sediment that the flow carries along faster than it sinks. Both rates are in m/day.
inline float untrapped_share(float settling_velocity, float overflow_rate) {
    return overflow_rate > negligible ? std::max(0.0f, 1 - settling_velocity / overflow_rate) : 0;
}

/// Which of the two settling rates of a nutrient holds: 1 in the months from `first` to `last`, else 2.
inline int settling_season(int month, int first, int last) {
    return first <= month && month <= last ? 1 : 2;
}

struct Algae {
    float chlorophyll = 0;   ///< kg
    float secchi_depth = 0;  ///< m; 0 without algae
};

/// Algae follow the `phosphorus`, kg, in `volume` m3 of a pond or reservoir, and cloud its water.
inline Algae algae_fed_by(float phosphorus, float volume, float production, float clarity) {
    constexpr float trace = 1e-4f;  // mg/m3
    const float concentration = phosphorus * mg_per_kg / volume;
    if (concentration <= trace) return {};
    const float chlorophyll = production * 0.551f * std::pow(concentration, 0.76f);  // mg/m3
    return {chlorophyll * volume * 1e-6f, chlorophyll > trace ? clarity * 6.35f * std::pow(chlorophyll, -0.473f) : 0};
}

}  // namespace morvandel
