#pragma once

#include <vector>

#include "records/reading/input_folder.h"
#include "store/parm.h"

namespace morvandel {

/// The updates that "lup.dat" lists, in the order of their numbers; none without that file.
std::vector<LandUseUpdate> readlup(const InputFolder& folder);

/// Gives every HRU the share of its subbasin that an update file holds, and rescales what depends on its area.
void resetlu(Parm& parm, InputFile& file);

/// Applies every update that is dated on the calendar's day.
void apply_land_use_updates(Parm& parm, const InputFolder& folder);

}  // namespace morvandel
