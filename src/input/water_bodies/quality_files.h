#pragma once

#include "records/reading/input_file.h"
#include "store/basin.h"
#include "store/routing/reservoir.h"

// Both files may end anywhere, so an empty one gives the defaults.

namespace morvandel {

/// Reads a stream water-quality file (.swq).
void readswq(InputFile& file, Reach& reach, const Basin& basin);

/// Reads a reservoir water-quality file (.lwq), after `readres`. A reservoir that names none passes an empty file.
void readlwq(InputFile& file, Reservoir& reservoir);

}  // namespace morvandel
