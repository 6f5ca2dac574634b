#pragma once

#include "input/soil/chemical_file.h"
#include "records/reading/input_file.h"
#include "store/parm.h"

namespace morvandel {

/// Reads an HRU's soil file (.sol) and makes its layers, with a thin one on top and one for a septic biozone.
/// Comes after the HRU's general, management and septic files.
void readsol(InputFile& file, Hru& hru, const SoilChemistry& chemistry, const Parm& parm);

}  // namespace morvandel
