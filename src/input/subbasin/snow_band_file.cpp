/*
 * Gives each elevation band its own snow parameters, one record of the file for each parameter and
 * one column for each band. A column that is not above 0 falls back to the basin's value for the
 * same parameter.
 */
#include "input/subbasin/snow_band_file.h"

#include <utility>

#include "formulas/numbers.h"

namespace morvandel {

namespace {

const Format band_format("(10f8.3)");

}  // namespace

void readsno(InputFile& file, SubbasinClimate& subbasin, const SnowParameters& basin) {
    file.skip_title();
    const std::pair<const char*, float SnowParameters::*> parameters[] = {{"SFTMP", &SnowParameters::sftmp},
                                                                          {"SMTMP", &SnowParameters::smtmp},
                                                                          {"SMFMX", &SnowParameters::smfmx},
                                                                          {"SMFMN", &SnowParameters::smfmn},
                                                                          {"TIMP", &SnowParameters::timp}};
    for (const auto& [label, parameter] : parameters) {
        NumberedArray<float, band_count> values;
        // The row starts from what the bands hold now, so a column that the read leaves untouched
        // keeps its value if that is above 0.
        for (int band = 1; band <= band_count; ++band) values(band) = subbasin.bands(band).*parameter;
        file.optional_columns(band_format, label, values);
        for (int band = 1; band <= band_count; ++band) {
            subbasin.bands(band).*parameter = positive_or(values(band), basin.*parameter);
        }
    }
}

}  // namespace morvandel
