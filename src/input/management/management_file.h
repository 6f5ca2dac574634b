#pragma once

#include "records/reading/input_file.h"
#include "store/parm.h"

namespace morvandel {

/// Reads the management file (.mgt) of an HRU that knows its subbasin, and numbers the pesticides that it applies.
void readmgt(InputFile& file, Hru& hru, Parm& parm);

}  // namespace morvandel
