#pragma once

#include "output/output_files.h"
#include "store/parm.h"

namespace morvandel {

/// A headwater reach, one whose inflow location has its own number, routes no sediment unless the run asks for that.
inline bool passes_sediment_through(const Command& route, const RunOptions& options) {
    return !options.i_subhw && route.inum1 == route.inum2;
}

/// The route command: takes a day's water and loads from location `inum2` through reach `inum1` to location `ihout`,
/// and fills the reach's results. The day's values stay in `parm.reach_day` until the next route command.
void route(Parm& parm, const Command& command, OutputFiles& files);

}  // namespace morvandel
