#pragma once

#include "store/subbasin.h"
#include "store/watershed.h"

namespace morvandel {

/// The area of a subbasin as its share of the watershed gives it, ha.
inline float hectares_of(const SubbasinGeography& subbasin, const Watershed& watershed) {
    return subbasin.sub_fr * watershed.da_ha;
}

/// An amount over an area in ha; 0 where there is no area.
inline float per_hectare(float amount, float area) {
    return area > 0 ? amount / area : 0;
}

/// A watershed without area is only channels and point sources, and has nothing to report per hectare.
inline bool has_land(const Watershed& watershed) {
    return watershed.da_ha >= 1e-9f;
}

}  // namespace morvandel
