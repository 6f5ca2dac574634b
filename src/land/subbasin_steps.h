#pragma once

#include "store/parm.h"

namespace morvandel {

// The sums of a subbasin by time steps, in a run that routes them.

/// Adds the steps of an HRU, each `idt` minutes long.
void add_hru_steps(Subbasin& subbasin, Hru& hru, const HruDay& day, int idt);

/// Takes the runoff through the urban structures and the unit hydrograph, and writes the steps of location `ihout`,
/// whose day must have been written.
void close_subbasin_steps(Parm& parm, const Command& command);

}  // namespace morvandel
