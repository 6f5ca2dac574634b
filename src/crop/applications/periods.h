#pragma once

#include "crop/field.h"

namespace morvandel {

/// Today's share of the operations that last for a period: continuous fertiliser, continuous pesticide and grazing.
/// Counts their days, and ends those whose time is up.
void continue_periods(const Field& field);

}  // namespace morvandel
