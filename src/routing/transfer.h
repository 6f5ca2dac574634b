#pragma once

#include "store/parm.h"

namespace morvandel {

/// The numbers that a transfer command gives for the kinds of its source and destination.
enum class WaterBody : int { reach = 1, reservoir = 2 };

/// The transfer command: moves water, without its loads, from a reach or reservoir to another. A reach routes it with
/// its inflow when it is next routed.
void transfer(Parm& parm, const Command& command);

}  // namespace morvandel
