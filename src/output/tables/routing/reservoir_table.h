#pragma once

#include "output/output_files.h"
#include "output/period.h"

namespace morvandel {

/// The headings of output.rsv and output2.rsv, and rsv.dat.
void start_reservoir_table(const Parm& parm, OutputFiles& files);

/// The day's row of a reservoir; `today` is what the day adds to `resoutm`. For days on which `prints_days` holds.
void resday(const Parm& parm, int number, const Slots<ReservoirSum>& today, OutputFiles& files);

/// The rows of a month or a year, for the reservoirs that operate by its end.
void write_reservoir_rows(const Parm& parm, const Period& period, OutputFiles& files);

}  // namespace morvandel
