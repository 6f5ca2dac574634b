#pragma once

#include "store/basin.h"
#include "store/run_options.h"
#include "store/types/numbered.h"

namespace morvandel {

/// The shares of a step's runoff that arrive in that step and in each one after it, in a subbasin whose time of
/// concentration is `sub_tc` hours. They sum to 1.
Series unit_hydrograph(float sub_tc, const Basin& basin, const RunOptions& options);

}  // namespace morvandel
