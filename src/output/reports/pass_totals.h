#pragma once

#include "output/output_files.h"
#include "store/parm.h"

namespace morvandel {

/// The heading of hyd.out.
void start_command_totals(OutputFiles& files);

/// For each command, all that passed its storage location, in the skip years too.
void write_command_totals(const Parm& parm, OutputFiles& files);

/// The watershed's water budget over the forecast period, if the pass had one.
void write_forecast_totals(const Parm& parm, OutputFiles& files);

/// When each septic system first failed.
void write_septic_failures(const Parm& parm, OutputFiles& files);

}  // namespace morvandel
