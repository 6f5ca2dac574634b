#pragma once

#include "store/databases.h"
#include "store/hru/surface.h"

namespace morvandel {

/// Removes the share `sweepeff` of the solids that have built up on the streets.
void sweep(UrbanArea& area, const UrbanLand& land);

}  // namespace morvandel
