#pragma once

#include "store/parm.h"

namespace morvandel {

/// The two commands below add to their locations, so these are emptied before each day's walk.
void clear_routing_unit_locations(Parm& parm);

/// The routing-unit command: adds the day's water and loads from the unit's share of each HRU to its location.
void routeunit(Parm& parm, const Command& command);

/// The landscape routing command: spreads the surface, lateral and groundwater flow of location `inum2` over the HRUs
/// of unit `inum1`, and adds what they do not keep to location `ihout`.
void routels(Parm& parm, const Command& command);

}  // namespace morvandel
