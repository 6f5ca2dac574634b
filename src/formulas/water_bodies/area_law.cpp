/*
 * Fits an area law to two water levels, taking the exponent from the logarithms of their areas and
 * volumes. The cap `steepest` stands in where the upper level is not larger in both or the
 * exponent comes out higher.
 */
#include "formulas/water_bodies/area_law.h"

#include <algorithm>
#include <cmath>

namespace morvandel {
namespace {

constexpr float steepest = 0.9f;

bool widens(const WaterLevel& low, const WaterLevel& high) {
    return high.area > low.area && high.volume > low.volume;
}

float exponent_through(const WaterLevel& low, const WaterLevel& high) {
    const float rise = std::log10(high.volume) - std::log10(low.volume);
    // Volumes that nearly coincide would divide by almost 0, so their rise is then taken as 0.001.
    return (std::log10(high.area) - std::log10(low.area)) / (rise > 0.0001f ? rise : 0.001f);
}

AreaLaw law_at(const WaterLevel& level, float exponent) {
    return {std::pow(level.area / level.volume, exponent), exponent};
}

}  // namespace

AreaLaw spillway_area_law(const WaterLevel& principal, const WaterLevel& emergency) {
    // 10 and 20 ha at 100000 and 400000 m3 give 0.301 / 0.602 = 0.5, which fits. The levels are
    // compared first, so the logarithms are taken only of a pair that widens.
    const bool fits = widens(principal, emergency) && exponent_through(principal, emergency) <= steepest;
    return fits ? law_at(emergency, exponent_through(principal, emergency)) : law_at(principal, steepest);
}

AreaLaw wetland_area_law(const WaterLevel& normal, const WaterLevel& highest) {
    if (!widens(normal, highest)) return law_at(normal, steepest);
    return law_at(highest, std::min(exponent_through(normal, highest), steepest));
}

}  // namespace morvandel
