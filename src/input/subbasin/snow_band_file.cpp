#include "input/subbasin/snow_band_file.h"

#include "formulas/numbers.h"

namespace morvandel {

namespace {

const Format band_format("(10f8.3)");

}  // namespace

void readsno(InputFile& file, SubbasinClimate& subbasin, const SnowParameters& basin) {
    file.skip_title();
    for (const auto parameter : {&SnowParameters::sftmp, &SnowParameters::smtmp, &SnowParameters::smfmx,
                                 &SnowParameters::smfmn, &SnowParameters::timp}) {
        NumberedArray<float, band_count> values;
        for (int band = 1; band <= band_count; ++band) values(band) = subbasin.bands(band).*parameter;
        file.optional_columns(band_format, values);
        for (int band = 1; band <= band_count; ++band) {
            subbasin.bands(band).*parameter = positive_or(values(band), basin.*parameter);
        }
    }
}

}  // namespace morvandel
