#pragma once

#include <cmath>

#include "store/hru.h"
#include "store/hru_day.h"

namespace morvandel {

/// The snow water, mm, from which snow hides the ground.
constexpr float snow_cover_depth = 0.5f;

/// The share of the ground that neither plants nor residue cover.
inline float bare_share(const SoilProfile& soil) {
    return std::exp(-5e-5f * (soil.sol_cov + 0.1f));
}

/// The share of the sunlight that snow, or else soil and plants, reflect.
inline void albedo(const Hru& hru, HruDay& day) {
    if (hru.sno_hru > snow_cover_depth) {
        day.albday = 0.8f;
    } else if (hru.laiday > 0) {
        const float bare = bare_share(hru);
        day.albday = 0.23f * (1 - bare) + bare * hru.sol_alb;
    } else {
        day.albday = hru.sol_alb;
    }
}

}  // namespace morvandel
