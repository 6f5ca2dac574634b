#pragma once

#include <cmath>

namespace morvandel {

/// The S-shaped curve y = x / (x + exp(c1 - c2 x)). `ascrv` fits it through two points.
struct SCurve {
    float c1 = 0;  ///< shifts the rise to the right
    float c2 = 0;  ///< makes it steeper

    float operator()(float x) const { return x / (x + std::exp(c1 - c2 * x)); }
};

/// The surface of a pond, wetland or reservoir: area in ha = coefficient x (volume in m3)^exponent.
struct AreaLaw {
    float coefficient = 0;  ///< `bp1`, `bw1`, `br1`
    float exponent = 0;     ///< `bp2`, `bw2`, `br2`

    float operator()(float volume) const { return coefficient * std::pow(volume, exponent); }
};

}  // namespace morvandel
