#pragma once

#include "records/reading/input_file.h"
#include "store/databases.h"
#include "store/hru/septic.h"

namespace morvandel {

/// Reads an HRU's septic file (.sep). A system without a starting year works from `first_year`.
void readsepticbz(InputFile& file, SepticSystem& system, BiozoneCoefficients& biozone,
                  const Database<SepticEffluent>& effluents, int first_year);

}  // namespace morvandel
