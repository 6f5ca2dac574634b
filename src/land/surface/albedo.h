#pragma once

#include <cmath>

#include "store/hru.h"
#include "store/hru_day.h"

namespace morvandel {

/// The share of the sunlight that snow, or else soil and plants, reflect.
inline void albedo(const Hru& hru, HruDay& day) {
    if (hru.sno_hru > 0.5f) {
        day.albday = 0.8f;
    } else if (hru.laiday > 0) {
        const float bare = std::exp(-5e-5f * (hru.sol_cov + 0.1f));
        day.albday = 0.23f * (1 - bare) + bare * hru.sol_alb;
    } else {
        day.albday = hru.sol_alb;
    }
}

}  // namespace morvandel
