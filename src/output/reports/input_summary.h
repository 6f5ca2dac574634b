#pragma once

#include "output/output_files.h"
#include "store/parm.h"

namespace morvandel {

/// Writes the settings of the run to input.std, and starts the standard report and hyd.out.
void std1(const Parm& parm, OutputFiles& files);

/// Writes the tables of subbasins, HRUs and channels to input.std, and the channels' first dimensions to chan.deg.
void std2(const Parm& parm, OutputFiles& files);

}  // namespace morvandel
