#pragma once

#include <vector>

#include "climate/measured/weather_files.h"
#include "records/reading/input_file.h"
#include "store/run_options.h"
#include "store/subbasin.h"

namespace morvandel {

/// The gauge that a subbasin names for one variable.
struct NamedGauge {
    WeatherVariable variable{};
    int number = 0;
    Location named_at;
};

/// What the head of a subbasin file gives beyond the values of the subbasin itself.
struct SubbasinHead {
    std::vector<NamedGauge> gauges;
    Location forecast_region_at;
    FileName weather_generator_file;
    FileName pond_file;
    FileName water_use_file;
    FileName snow_band_file;

    // The same for all its HRUs
    NumberedArray<float, band_count> snoeb;  ///< snow water of each band, mm
    float sno_hru = 0;                       ///< snow water, mm
    float ch_l1 = 0;                         ///< length of the longest tributary, km
};

/// Reads a subbasin file up to the line of its first HRU.
SubbasinHead read_subbasin_head(InputFile& file, Subbasin& subbasin, Project project);

}  // namespace morvandel
