#pragma once

#include "store/parm.h"

namespace morvandel {

/// Tells each reach and reservoir which HRUs may draw on it. Call it once, when all inputs have been read.
void list_irrigators(Parm& parm);

/// Waters the HRUs that draw on a reach today: from its storage first, then from its outflow.
void irr_rch(Parm& parm, int reach_number, ReachDay& day);

/// Waters the HRUs that draw on a reservoir today, and lowers its volume.
void irr_res(Parm& parm, int reservoir_number);

}  // namespace morvandel
