#pragma once

#include "store/basin.h"
#include "store/calendar.h"
#include "store/databases.h"
#include "store/run_options.h"
#include "store/subbasin.h"
#include "store/watershed.h"

namespace morvandel {

/// What the processes of an HRU or a reach may know beyond their own object, and the totals that they add to.
struct Surroundings {
    const RunOptions& options;
    const Basin& basin;
    const Calendar& calendar;
    const Databases& databases;
    const Subbasin& subbasin;
    Watershed& watershed;
};

}  // namespace morvandel
