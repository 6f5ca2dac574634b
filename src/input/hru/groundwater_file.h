#pragma once

#include "records/reading/input_file.h"
#include "store/hru/subsurface.h"

namespace morvandel {

/// Reads an HRU's groundwater file (.gw).
void readgw(InputFile& file, Aquifer& aquifer);

}  // namespace morvandel
