#pragma once

#include "store/calendar.h"
#include "store/routing/hydrograph.h"
#include "store/routing/reach.h"
#include "store/subbasin.h"

namespace morvandel {

/// Takes the water and sediment of the `steps`, each `idt` minutes long, that leave `reach` through the subbasin's
/// detention pond, and leaves its release in their place.
void det_pond(Subbasin& subbasin, const Reach& reach, Numbered<Loads>& steps, const Calendar& today, int idt);

}  // namespace morvandel
