#pragma once

#include "records/writing/output_file.h"
#include "store/hru.h"
#include "store/hru_day.h"
#include "store/surroundings.h"

namespace morvandel {

/// Turns the day's precipitation into interception, snow, runoff and eroded soil. Leaves the water that reaches the
/// ground in `day.precipday`, and the irrigation runoff that it added to `surfq` in `day.qird`.
void surface(Hru& hru, HruDay& day, const Surroundings& around, OutputFile& snowband_out);

}  // namespace morvandel
