#pragma once

#include "records/reading/input_file.h"
#include "store/basin.h"
#include "store/routing/reach.h"

namespace morvandel {

/// Reads a reach file (.rte).
void readrte(InputFile& file, Reach& reach, const Basin& basin);

}  // namespace morvandel
