#pragma once

#include <algorithm>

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

}  // namespace morvandel
