#pragma once

#include "output/output_files.h"
#include "store/parm.h"

namespace morvandel {

/// The subbasin command: runs the day of every HRU of subbasin `inum1`, and hands their sum to location `ihout`.
void subbasin(Parm& parm, const Command& command, OutputFiles& files);

/// The processes of one HRU on one day, whose results it leaves in the HRU and in `day`.
void simulate_hru(Parm& parm, Hru& hru, HruDay& day, OutputFiles& files);

}  // namespace morvandel
