#pragma once

#include "output/output_files.h"
#include "output/period.h"

namespace morvandel {

/// The one heading line of output.sed.
void write_sediment_heading(OutputFile& output_sed);

/// The sediment budget of every reach.
void write_sediment_rows(const Parm& parm, const Period& period, OutputFiles& files);

}  // namespace morvandel
