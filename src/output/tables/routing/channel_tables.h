#pragma once

#include "output/output_files.h"
#include "store/parm.h"

namespace morvandel {

/// Starts chan.deg with the depth, width and slope of the reaches as they were read.
void write_initial_dimensions(const Parm& parm, OutputFiles& files);

/// The same at the end of a year, if channels cut down.
void write_year_end_dimensions(const Parm& parm, OutputFiles& files);

/// The day's velocity and depth in the reaches, if chanvel.out and watrdep.out are asked for.
void write_velocities_and_depths(const Parm& parm, OutputFiles& files);

}  // namespace morvandel
