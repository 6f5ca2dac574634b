/*
 * Fits the power law's exponent from logarithms of both spillway points, or falls back to the
 * principal point with exponent 0.9.
 */
#include "formulas/area_law.h"

#include <cmath>

namespace morvandel {

AreaLaw fit_area_law(float psa, float pvol, float esa, float evol) {
    constexpr float steepest = 0.9f;
    if (esa > psa && evol > pvol) {
        const float rise = std::log10(evol) - std::log10(pvol);
        // Nearly equal volumes would otherwise divide by almost zero.
        const float exponent = (std::log10(esa) - std::log10(psa)) / (rise > 0.0001f ? rise : 0.001f);
        if (exponent <= steepest) return {std::pow(esa / evol, exponent), exponent};
    }
    return {std::pow(psa / pvol, steepest), steepest};
}

}  // namespace morvandel
