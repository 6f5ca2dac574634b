#pragma once

#include "output/output_files.h"
#include "store/parm.h"

namespace morvandel {

/// Ends an HRU's day: writes its rows, and adds its water and loads to those of its subbasin.
void virtual_step(Parm& parm, Hru& hru, const HruDay& day, OutputFiles& files);

/// After the last HRU: turns the sums into the subbasin's values, and writes its routing record and its row.
void close_subbasin(Parm& parm, const Command& command, OutputFiles& files);

/// Adds the day at a location to its totals over the run.
void sumhyd(Hydrograph& hydrograph);

}  // namespace morvandel
