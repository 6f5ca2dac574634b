#pragma once

#include "store/routing/reach_day.h"
#include "store/run_options.h"

namespace morvandel {

/// Puts what leaves the reach into `outflow`, completes the reach's results of the day and adds them to the month's.
void rtout(Reach& reach, const ReachDay& day, Hydrograph& outflow, const RunOptions& options);

}  // namespace morvandel
