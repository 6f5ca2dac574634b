#pragma once

#include "store/parm.h"

namespace morvandel {

/// Turns the values as they were read into the state from which the run starts. Runs once, after the last reader.
void readinpt(Parm& parm);

}  // namespace morvandel
