#pragma once

#include "records/input_file.h"
#include "store/parm.h"

namespace morvandel {

/// Reads the weather generator file (.wgn) of subbasin `number`, and gives its HRUs the start values that follow from
/// the climate. The subbasin's `hru1`, `hrutot` and `sub_lat` and the soils of its HRUs must have been read.
void readwgn(InputFile& file, Parm& parm, int number);

/// Reads the ten records of rain and temperature that generator and forecast files share, and makes the wet days and
/// their probabilities agree.
struct RainAndTemperatureRecords {
    Monthly<RainAndTemperature> months;
    float annual_rain = 0;  ///< mm
    Monthly<float> wet_days;
};
RainAndTemperatureRecords read_rain_and_temperature(InputFile& file);

}  // namespace morvandel
