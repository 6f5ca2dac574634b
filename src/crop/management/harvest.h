#pragma once

#include "crop/field.h"

namespace morvandel {

/// Starts the season of a crop that has just been sown or planted.
void plantop(Hru& hru, const Crop& crop);

/// Takes the yield, and leaves the rest of the crop as residue.
void harvkillop(const Field& field);

/// Cuts the yield off a crop that lives on, set back in proportion.
void harvestop(const Field& field);

/// Leaves the whole crop as residue.
void killop(const Field& field);

}  // namespace morvandel
