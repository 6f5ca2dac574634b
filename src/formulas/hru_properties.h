#pragma once

#include "store/hru.h"

// What start-up derives from an HRU's inputs, and practices or land-use updates derive again during the run.

namespace morvandel {

/// The thickness, mm, of the layer that is cut off the top of every soil to meet the runoff.
constexpr float thin_layer = 10;

/// The slope length and steepness factor of the USLE, for a slope of `length` m and `slope` m/m.
float slope_factor(float length, float slope);

/// `usle_mult` of an HRU under the given support practice factor.
float erosion_multiplier(const Erosion& erosion, float practice_factor);

/// Time of concentration of overland flow, h, over a surface of the given Manning's n.
float overland_time(const HruGeometry& hru, float roughness);

/// Sets `ldrain` and `tile_ttime` from `ddrain` and `gdrain`. Drains below the soil leave `ldrain` as it was.
void place_drains(Drainage& drains, const SoilProfile& soil);

/// Gives an HRU its share of a subbasin of `sub_km`, and with it its area and the capacities of its pothole.
/// A share of 0 or less counts as 1e-7.
void set_share(Hru& hru, float share, float sub_km);

/// Multiplies the monthly withdrawals, which are proportional to the HRU's share.
void scale_water_use(WaterUse& use, float factor);

/// Likewise the areas and volumes of a pond, and the water in it.
void scale_size(Pond& pond, float factor);

/// Likewise those of a wetland.
void scale_size(Wetland& wetland, float factor);

}  // namespace morvandel
