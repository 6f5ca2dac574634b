#pragma once

#include "records/reading/input_file.h"
#include "store/parm.h"

namespace morvandel {

/// Reads the statistics of the forecast regions.
void readfcst(InputFile& file, Climate& climate);

/// Fails at `where` if the run reaches the forecast day and the forecast file lacks `region`.
void require_forecast_region(const Parm& parm, int region, const Location& where);

/// On the forecast day, turns to weather that is generated from the forecast statistics, with other random numbers in
/// each pass. To be called every day, before `clicon`.
void start_forecast_if_due(Parm& parm);

}  // namespace morvandel
