/*
 * Reads the lines at the top of a subbasin file in their fixed order. Values of the subbasin
 * itself go straight into it, while file names, gauge numbers, starting snow and the tributary
 * length are returned for the caller to use. Some places in the file are returned too, so that a
 * later check can point to the line at fault. Each helper must use up exactly its own lines,
 * headings included, or those after it are taken for something else.
 */
#include "input/subbasin/subbasin_head.h"

#include <algorithm>
#include <span>

#include "formulas/numbers.h"
#include "records/text.h"

namespace morvandel {

namespace {

const Format adjustment_format("(f8.4,f4.2,5f8.3)");
const Format row_format("(10f8.1)");

void read_adjustments(InputFile& file, Subbasin& subbasin) {
    SnowParameters snow;
    // The melt factors stand before the temperatures here, unlike in the snow band file, so the
    // order of the arguments matters.
    file.columns(adjustment_format, "the subbasin's own coefficients", subbasin.harg_petco, subbasin.cncoef_sub,
                 snow.smfmx, snow.smfmn, snow.sftmp, snow.smtmp, snow.timp);
    // Assigning through the base type gives all bands the same snow values without touching their
    // elevation or fraction.
    for (SnowParameters& band : subbasin.bands) band = snow;
}

void read_position(InputFile& file, Subbasin& subbasin, SubbasinHead& head) {
    const auto gauge = [&](std::string_view label, WeatherVariable variable) {
        const int number = file.integer(label);
        // The number is stored with its line, since readsub checks the gauges only after the whole
        // head has been read.
        head.gauges.push_back({variable, number, file.location()});
        return number;
    };
    file.skip_heading();
    subbasin.sub_lat = file.real("SUB_LAT");
    subbasin.sub_elev = file.real("SUB_ELEV");
    subbasin.irgage = gauge("IRGAGE", WeatherVariable::rain);
    subbasin.itgage = gauge("ITGAGE", WeatherVariable::temperature);
    subbasin.isgage = gauge("ISGAGE", WeatherVariable::radiation);
    subbasin.ihgage = gauge("IHGAGE", WeatherVariable::humidity);
    subbasin.iwgage = gauge("IWGAGE", WeatherVariable::wind);
    head.weather_generator_file = file.file_name("WGNFILE");
    subbasin.fcst_reg = positive_or(file.integer("FCST_REG"), 1);
    head.forecast_region_at = file.location();
}

/// A heading, then a line with one value for each of `owners`.
template <class Owner>
void read_row(InputFile& file, std::string_view label, std::span<Owner> owners, float Owner::*member,
              Range range = {}) {
    // The buffer holds band_count values, so a row can have at most that many owners. A shorter
    // row, such as six months, reads only its own columns.
    std::array<float, band_count> values{};
    file.skip_heading();
    file.columns(row_format, label, std::span(values).first(owners.size()));
    const Location line = file.location();
    for (std::size_t n = 0; n < owners.size(); ++n) owners[n].*member = require_range(line, label, values[n], range);
}

void read_bands(InputFile& file, Subbasin& subbasin, SubbasinHead& head) {
    const std::span<ElevationBand> bands(subbasin.bands);
    // This heading belongs to the section; read_row skips the one above each row itself.
    file.skip_heading();
    read_row(file, "ELEVB", bands, &ElevationBand::elevb);
    read_row(file, "ELEVB_FR", bands, &ElevationBand::elevb_fr);
    file.skip_heading();
    file.columns(row_format, "SNOEB", head.snoeb);
    require_each(file, "SNOEB", head.snoeb, at_least(0), "band");
    subbasin.plaps = file.real("PLAPS");
    subbasin.tlaps = file.real("TLAPS");
    head.sno_hru = file.real("SNO_HRU", at_least(0));
}

void read_tributary(InputFile& file, Tributary& tributary) {
    // A slope of 0 or less becomes 0.0001. CH_N1 is held between 0.005 and 0.7, so a 0 in the file
    // becomes 0.005.
    tributary.ch_s = positive_or(file.real("CH_S1"), 0.0001f);
    tributary.ch_w = file.real("CH_W1", at_least(0));  // below 0 seepage raises the peak, and the sediment with it
    tributary.ch_k = file.real("CH_K1");
    tributary.ch_n = std::clamp(file.real("CH_N1"), 0.005f, 0.7f);
}

/// Without a snow band file this line is the heading of the values that follow.
FileName read_snow_band_name(InputFile& file) {
    constexpr std::size_t width = 80;
    // Padding both sides to one width keeps blanks at the end from spoiling the comparison. In
    // either case the line is used up, which is why the climate values that follow start without
    // skipping a heading. The blank name returned for the heading makes readsub pass over the snow
    // band file.
    const std::string text = padded(file.line("SNOFILE"), width);
    if (text == padded("Climate Change", width)) return {};
    return {caps(text), file.location()};
}

void read_shift(InputFile& file, std::string_view label, Subbasin& subbasin, float ClimateShift::*variable,
                Range range = {}) {
    const std::span<ClimateShift> months(subbasin.shifts);
    // The twelve months stand in two rows of six, each under a heading of its own.
    read_row(file, label, months.first(6), variable, range);
    read_row(file, label, months.last(6), variable, range);
}

void read_climate_change(InputFile& file, Subbasin& subbasin) {
    subbasin.co2 = positive_or(file.real("CO2"), 330.0f);
    read_shift(file, "RFINC", subbasin, &ClimateShift::rfinc, at_most(1000));  // eleven times the rain
    read_shift(file, "TMPINC", subbasin, &ClimateShift::tmpinc);
    read_shift(file, "RADINC", subbasin, &ClimateShift::radinc);
    read_shift(file, "HUMINC", subbasin, &ClimateShift::huminc);
}

}  // namespace

SubbasinHead read_subbasin_head(InputFile& file, Subbasin& subbasin, Project project) {
    SubbasinHead head;
    file.skip_title();
    subbasin.sub_km = positive_or(file.real("SUB_KM", at_most(1e7f)), 1.0f);  // more than the largest river basin
    // The same line holds coefficients in one kind of project and a heading in the others, so
    // either branch moves on by one line.
    if (project == Project::adjusted_input) {
        read_adjustments(file, subbasin);
    } else {
        file.skip_heading();
    }
    read_position(file, subbasin, head);
    read_bands(file, subbasin, head);

    file.skip_heading();
    head.ch_l1 = file.real("CH_L1");
    // Kept because the length is checked only once the number of HRUs is known, many lines further
    // on.
    const Location length_line = file.location();
    read_tributary(file, subbasin.tributary);

    file.skip_heading();
    head.pond_file = file.file_name("PNDFILE");
    file.skip_heading();
    head.water_use_file = file.file_name("WUSFILE");
    head.snow_band_file = read_snow_band_name(file);
    read_climate_change(file, subbasin);

    file.skip_heading();
    // A negative count is taken as 0, a subbasin without HRUs.
    subbasin.hrutot = std::max(file.integer("HRUTOT"), 0);
    file.skip(8, "the headings of the HRUs");
    // The length is passed on to HRUs only, so a negative one is accepted where there are none.
    if (subbasin.hrutot > 0 && head.ch_l1 < 0) {
        throw Error(length_line, "expected 0 or more for CH_L1, found " + to_text(head.ch_l1));
    }
    return head;
}

}  // namespace morvandel
