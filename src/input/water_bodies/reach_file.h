#pragma once

#include "records/input_file.h"
#include "store/basin.h"
#include "store/reach.h"

namespace morvandel {

/// Reads a reach file (.rte).
void readrte(InputFile& file, Reach& reach, const Basin& basin);

}  // namespace morvandel
