#pragma once

#include <algorithm>
#include <cmath>

namespace morvandel {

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

struct Algae {
    float chlorophyll = 0;   ///< kg
    float secchi_depth = 0;  ///< m; 0 without algae
};

/// Algae follow the `phosphorus`, kg, in `volume` m3 of a pond or reservoir, and cloud its water.
inline Algae algae_fed_by(float phosphorus, float volume, float production, float clarity) {
    constexpr float trace = 1e-4f;  // mg/m3
    const float concentration = phosphorus * 1e6f / volume;
    if (concentration <= trace) return {};
    const float chlorophyll = production * 0.551f * std::pow(concentration, 0.76f);  // mg/m3
    return {chlorophyll * volume * 1e-6f, chlorophyll > trace ? clarity * 6.35f * std::pow(chlorophyll, -0.473f) : 0};
}

}  // namespace morvandel
