#pragma once

#include "records/reading/input_file.h"
#include "store/databases.h"
#include "store/hru.h"

namespace morvandel {

/// Reads the practice file (.ops) of an HRU whose general file has been read. It may be empty.
void readops(InputFile& file, Hru& hru, const Database<Crop>& crops);

}  // namespace morvandel
