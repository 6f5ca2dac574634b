#pragma once

#include "output/output_files.h"
#include "store/parm.h"

namespace morvandel {

/// The day's residue, nutrient pools and curve number of every HRU, if output.sol is asked for.
void soil_write(const Parm& parm, OutputFiles& files);

/// The day's water in each soil layer of every HRU, if soilst.out is asked for.
void write_soil_water(const Parm& parm, OutputFiles& files);

}  // namespace morvandel
