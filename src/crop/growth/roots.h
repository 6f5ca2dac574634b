#pragma once

#include <algorithm>

#include "store/hru/soil.h"

namespace morvandel {

/// Roots no deeper than this, mm, take all that they need from the top layer.
constexpr float least_root_depth = 0.01f;

/// The share of a plant's biomass that is in its roots: 40 % at emergence, 20 % at maturity.
inline float root_share(float phuacc) {
    return std::max(0.4f - 0.2f * phuacc, 0.0f);
}

/// The share of a root zone, `root_depth` deep, that lies above `depth`.
inline float root_zone_above(float depth, float root_depth) {
    return root_depth <= least_root_depth || depth >= root_depth ? 1 : depth / root_depth;
}

/// The share of the mass of roots, `root_depth` deep, that is in one layer.
float rootfr(const SoilProfile& soil, float root_depth, int layer);

}  // namespace morvandel
