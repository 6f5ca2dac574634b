#pragma once

#include "records/reading/input_file.h"
#include "store/subbasin.h"

namespace morvandel {

/// Reads a subbasin's snow band file. A value of 0 or less, a temperature too, gives way to the basin's.
void readsno(InputFile& file, SubbasinClimate& subbasin, const SnowParameters& basin);

}  // namespace morvandel
