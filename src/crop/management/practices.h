#pragma once

#include "store/calendar.h"
#include "store/databases.h"
#include "store/hru.h"

namespace morvandel {

/// Installs the conservation practices that are dated today. One of them changes a crop for every HRU.
void schedule_ops(Hru& hru, const Calendar& calendar, Database<Crop>& crops);

}  // namespace morvandel
