#pragma once

#include "records/writing/output_file.h"
#include "store/hru.h"
#include "store/hru_day.h"
#include "store/surroundings.h"

namespace morvandel {

/// One day of the biozone of a system that is in service and not frozen. It treats the effluent and slowly clogs, or,
/// once it has failed, waits for its repair.
void biozone(Hru& hru, HruDay& day, const Surroundings& around, OutputFile& septic_out);

/// Pushes the water that a clogged biozone cannot hold up through the soil and, if it gets that far, into the runoff.
/// It carries the nutrients of the effluent while the system is `discharging`.
void back_up_effluent(Hru& hru, const Surroundings& around, bool discharging);

}  // namespace morvandel
