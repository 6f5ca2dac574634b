#pragma once

#include "output/output_files.h"
#include "store/parm.h"

namespace morvandel {

/// Ends the standard report of a pass with the fate of each pesticide.
void pestw(const Parm& parm, OutputFiles& files);

}  // namespace morvandel
