#pragma once

#include <span>

#include "records/reading/input_file.h"
#include "store/hru.h"
#include "store/routing/reach.h"

namespace morvandel {

/// Reads a subbasin's water use file (.wus), which may end anywhere. Each HRU gets the withdrawals of the whole
/// subbasin, until `h2omgt_init` cuts them to its share.
void readwus(InputFile& file, std::span<Hru> hrus, Reach& reach);

}  // namespace morvandel
