#pragma once

#include "records/writing/output_file.h"
#include "store/hru.h"
#include "store/hru_day.h"
#include "store/surroundings.h"

namespace morvandel {

/// The carbon model: decomposes humus, residue and manure, denitrifies nitrate, and writes the HRU's row of `profile`
/// (cmorv_profile.txt).
void carbon(Hru& hru, HruDay& day, const Surroundings& around, OutputFile& profile);

}  // namespace morvandel
