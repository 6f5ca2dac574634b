#pragma once

#include "records/reading/input_file.h"
#include "store/types/numbered.h"

namespace morvandel {

/// Reads a routing unit's file: the share of the unit in each of the `hrutot` HRUs of its subbasin.
Numbered<float> readru(InputFile& file, int hrutot);

}  // namespace morvandel
