#pragma once

#include "climate/measured/weather_files.h"
#include "records/writing/output_file.h"
#include "store/parm.h"

namespace morvandel {

/// Gives every HRU the weather of the calendar's day, which starts cleared. Rain steps that carry the wrong date are
/// reported in `input_std`. Not for a run whose climate has no weather.
void clicon(Parm& parm, WeatherFiles& files, OutputFile& input_std);

}  // namespace morvandel
