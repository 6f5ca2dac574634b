#pragma once

#include "output/output_files.h"
#include "store/parm.h"

namespace morvandel {

/// Writes the average year of a pass to the standard report. The pass must have reported some time, and have land.
void stdaa(const Parm& parm, OutputFiles& files);

}  // namespace morvandel
