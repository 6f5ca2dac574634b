#pragma once

#include "crop/field.h"

namespace morvandel {

/// The plants' day: ground cover, the operations that have fallen due since the morning, water uptake and growth.
void plantmod(const Field& field);

/// Heat units, nutrient uptake, biomass, leaves and harvest index of a crop that is not dormant.
void grow(const Field& field);

/// The share of its growth that the day's temperatures allow a crop, in a climate of mean temperature `tmp_an`.
float tstr(const Crop& crop, const DailyWeather& weather, float tmp_an);

}  // namespace morvandel
