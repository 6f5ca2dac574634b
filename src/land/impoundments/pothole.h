#pragma once

#include "records/writing/output_file.h"
#include "store/hru.h"
#include "store/hru_day.h"
#include "store/surroundings.h"

namespace morvandel {

/// Passes the pothole's share of the day's water, sediment and nutrients through it, unless it is released. Writes its
/// row of `table` (output.pot) if the run asks for that.
void pothole(Hru& hru, HruDay& day, const Surroundings& around, OutputFile& table);

}  // namespace morvandel
