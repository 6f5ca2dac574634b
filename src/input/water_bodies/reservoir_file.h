#pragma once

#include "records/reading/input_folder.h"
#include "store/parm.h"

namespace morvandel {

/// Reads the file (.res) of reservoir `number` and its monthly outflows, and adds it to the watershed's totals.
void readres(Parm& parm, const InputFolder& folder, InputFile& file, int number);

}  // namespace morvandel
