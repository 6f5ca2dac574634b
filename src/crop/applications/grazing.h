#pragma once

#include "crop/field.h"

namespace morvandel {

/// One day of the herd: it eats, tramples and drops manure as long as there is enough to eat, and leaves when its days
/// are up.
void graze(const Field& field);

}  // namespace morvandel
