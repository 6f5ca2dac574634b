#pragma once

#include "store/types/curves.h"

// The exponent of an area law is that of the power law through two water levels, but at most 0.9. Its coefficient is
// (area / volume)^exponent at one of them, so the law itself passes through neither.

namespace morvandel {

/// Both are above 0.
struct WaterLevel {
    float area = 0;    ///< ha
    float volume = 0;  ///< m3
};

/// The surface of a pond or a reservoir, from its two spillways.
AreaLaw spillway_area_law(const WaterLevel& principal, const WaterLevel& emergency);

/// The surface of a wetland. It keeps to the higher level even where the exponent is capped.
AreaLaw wetland_area_law(const WaterLevel& normal, const WaterLevel& highest);

}  // namespace morvandel
