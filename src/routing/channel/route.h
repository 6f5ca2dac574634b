#pragma once

#include "output/output_files.h"
#include "store/parm.h"

namespace morvandel {

/// The route command: takes a day's water and loads from location `inum2` through reach `inum1` to location `ihout`,
/// and fills the reach's results. The day's values stay in `parm.reach_day` until the next route command.
void route(Parm& parm, const Command& command, OutputFiles& files);

}  // namespace morvandel
