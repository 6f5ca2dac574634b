#pragma once

#include "output/output_files.h"
#include "output/period.h"

namespace morvandel {

/// The standard report of the present pass, or null if the pass has none.
OutputFile* standard_report(const Parm& parm, OutputFiles& files);

/// Starts a year in the standard report, a skip year too.
void std3(const Parm& parm, OutputFiles& files);

/// The watershed's line of a day, a month or a year.
void write_basin_line(const Parm& parm, const Period& period, OutputFiles& files);

}  // namespace morvandel
