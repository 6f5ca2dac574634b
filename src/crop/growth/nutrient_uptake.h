#pragma once

#include "crop/field.h"

namespace morvandel {

/// Takes up the nitrate that today's growth needs, lets legumes fix what is missing, and sets the nitrogen stress.
void nup(const Field& field, const Crop& crop);

/// Takes up soluble phosphorus, and sets the phosphorus stress.
void npup(const Field& field, const Crop& crop);

/// The share of its growth that a plant makes with `content` of a nutrient, where `optimum` would be best.
float nuts(float content, float optimum);

}  // namespace morvandel
