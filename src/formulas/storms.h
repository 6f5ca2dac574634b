#pragma once

#include <cmath>

#include "formulas/numbers.h"

// A storm's intensity falls off exponentially from its peak, so the share of its rain that comes in the wettest half
// hour gives its whole shape.

namespace morvandel {

/// The intensity at the peak, per hour, as a share of the storm's rain.
inline float relative_peak_intensity(float half_hour_share) {
    return -2 * std::log(1 - half_hour_share);
}

/// The share of the storm's rain that falls in its wettest `hours`.
inline float rain_share_within(float hours, float half_hour_share) {
    return 1 - expo(2 * hours * std::log(1 - half_hour_share));
}

}  // namespace morvandel
