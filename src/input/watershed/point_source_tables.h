#pragma once

#include "records/reading/input_file.h"
#include "store/routing/hydrograph.h"
#include "store/run_options.h"

namespace morvandel {

/// The daily loads of each month from January of the run's first year, as far as the file and the run go.
Numbered<Loads> readmon(InputFile& file, const RunOptions& options);

/// Likewise for each year.
Numbered<Loads> readyr(InputFile& file, const RunOptions& options);

/// The daily loads of a point source that never changes.
Loads readcnst(InputFile& file);

}  // namespace morvandel
