#pragma once

#include "records/reading/input_file.h"
#include "store/basin.h"
#include "store/hru.h"

namespace morvandel {

/// Reads the general file (.hru) of an HRU in a subbasin of `sub_km`. The HRU has its `ch_l1`, and the basin's `esco`
/// and `epco`, by now.
void readhru(InputFile& file, Hru& hru, float sub_km, const Basin& basin);

}  // namespace morvandel
