#pragma once

#include "records/reading/input_file.h"
#include "store/basin.h"
#include "store/hru/subsurface.h"

namespace morvandel {

/// Reads an HRU's drainage file (.sdr), which may be empty. What it does not give is taken from the basin.
void readsdr(InputFile& file, Drainage& drains, const Basin& basin);

}  // namespace morvandel
