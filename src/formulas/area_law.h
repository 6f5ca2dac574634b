#pragma once

#include "store/curves.h"

namespace morvandel {

/// The surface of a pond or reservoir, from its areas (ha) and volumes (m3) at the principal and the emergency
/// spillway, all above 0. The exponent is that of the power law through both, but at most 0.9. The coefficient is
/// (area / volume)^exponent, so the law itself passes through neither.
AreaLaw fit_area_law(float psa, float pvol, float esa, float evol);

}  // namespace morvandel
