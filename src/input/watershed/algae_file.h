#pragma once

#include "records/reading/input_file.h"
#include "store/basin.h"

namespace morvandel {

/// Reads the watershed water-quality file (.wwq), which may be empty. The basin file must have been read.
void readwwq(InputFile& file, Basin& basin);

}  // namespace morvandel
