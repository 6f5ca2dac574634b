#pragma once

#include "records/reading/input_folder.h"
#include "store/parm.h"

namespace morvandel {

/// Sets the nitrogen that each subbasin receives from the air: the basin's, unless `atmofile` is named and has a line
/// for the subbasin.
void readatmodep(Parm& parm, const InputFolder& folder, const FileName& atmofile);

}  // namespace morvandel
