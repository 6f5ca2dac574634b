#pragma once

#include "climate/generated/generator.h"
#include "climate/measured/weather_files.h"
#include "records/writing/output_file.h"
#include "store/parm.h"

namespace morvandel {

/// Reads the values of the calendar's day at every station. Rain steps that carry the wrong date are reported in
/// `input_std`. Not for a run whose climate has no weather.
void read_measurements(Parm& parm, WeatherFiles& files, OutputFile& input_std);

/// Gives the HRUs of `subbasin` the weather of the calendar's day, which starts cleared, from the measurements of that
/// day and the `sun` of it. Not for a run whose climate has no weather.
void clicon(Parm& parm, const Sun& sun, const Subbasin& subbasin, const WeatherFiles& files);

}  // namespace morvandel
