#pragma once

#include "records/input_file.h"
#include "store/run_options.h"
#include "store/subbasin.h"

namespace morvandel {

/// What the head of a subbasin file gives beyond the values of the subbasin itself.
struct SubbasinHead {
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
