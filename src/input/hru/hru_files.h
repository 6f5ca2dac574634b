#pragma once

#include "records/reading/input_file.h"
#include "records/reading/input_folder.h"
#include "store/parm.h"

namespace morvandel {

/// Reads the files that the next line of a subbasin file names, for an HRU that knows its subbasin.
void read_hru_files(Parm& parm, const InputFolder& folder, InputFile& subbasin_file, Hru& hru);

}  // namespace morvandel
