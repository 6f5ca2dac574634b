#pragma once

#include "records/reading/input_file.h"
#include "store/parm.h"

namespace morvandel {

/// Reads the weather generator file (.wgn) of subbasin `number`, and gives its HRUs the start values that follow from
/// the climate. The subbasin's `hru1`, `hrutot` and `sub_lat` and the soils of its HRUs must have been read.
void readwgn(InputFile& file, Parm& parm, int number);

/// Sets the correction of the skewed rain of every subbasin (`pcf`), once all generator files are read.
void set_rain_corrections(Parm& parm);

/// The ten records that generator and forecast files share.
struct RainAndTemperatureRecords {
    Monthly<RainAndTemperature> months;
    Monthly<float> rain;      ///< mm
    Monthly<float> wet_days;  ///< always above 0
};

/// Reads them, and makes each month's wet days and probabilities agree.
RainAndTemperatureRecords read_rain_and_temperature(InputFile& file);

}  // namespace morvandel
