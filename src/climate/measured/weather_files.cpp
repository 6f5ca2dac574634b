/*
 * Decides for each weather variable whether it is measured, and opens its files as a GaugeNetwork.
 * A Source gathers that decision with the file names, the gauge count, the layout and the labels
 * for messages. openwth turns the Sources into networks, and require_gauge asks the same Source
 * about a single gauge number, so the two agree on what is measured. The climate and basin
 * settings must be in the Parm before either is called.
 */
#include "climate/measured/weather_files.h"

#include <algorithm>
#include <limits>
#include <string>

namespace morvandel {
namespace {

const Format narrow_day("(7x,600f5.1)");
const Format wide_day("(7x,300f8.3)");
const Format day_among_steps("(i4,i3,5x,300f5.1)");
const Format rain_elevations("(7x,300i5)");
// The 12 columns passed over are as wide as the i4, i3 and 5x that open a record in
// `day_among_steps`, so elevations and rain share their columns.
const Format step_rain_elevations("(12x,300i5)");
// An i10 field is as wide as the two f5.1 fields of a gauge's maximum and minimum, so each
// elevation stands above its pair.
const Format temperature_elevations("(7x,287i10)");

// Far above what the weather has ever given: 1.8 m of rain in a day, 57 deg C in the air, 118 MJ/m2 of sun in a day
// above the atmosphere, 113 m/s in a gust. A dew point is bounded like the air's temperature.
constexpr float most_rain = 5000;        // mm in a day
constexpr float most_temperature = 100;  // deg C
constexpr float most_radiation = 150;    // MJ/m2 in a day
constexpr float most_wind = 200;         // m/s

// Only the addresses of the formats go into the layouts, which is why these can be constexpr
// though the formats are not.
constexpr GaugeLayout rain_layout{
    .content = "the precipitation", .day = &narrow_day, .highest = most_rain, .elevations = &rain_elevations};
constexpr GaugeLayout step_rain_layout{.content = "the precipitation",
                                       .day = &day_among_steps,
                                       .highest = most_rain,
                                       .elevations = &step_rain_elevations,
                                       .may_lack_dates = false};
constexpr GaugeLayout temperature_layout{.content = "the temperatures",
                                         .day = &narrow_day,
                                         .highest = most_temperature,
                                         .elevations = &temperature_elevations,
                                         .values_per_gauge = 2};
constexpr GaugeLayout radiation_layout{.content = "the solar radiation", .day = &wide_day, .highest = most_radiation};
constexpr GaugeLayout humidity_layout{.content = "the humidity", .day = &wide_day, .highest = most_temperature};
constexpr GaugeLayout wind_layout{.content = "the wind speed", .day = &wide_day, .highest = most_wind};
// The potential evapotranspiration is read as it stands.
constexpr GaugeLayout pet_layout{.content = "the potential evapotranspiration",
                                 .day = &narrow_day,
                                 .highest = std::numeric_limits<float>::infinity(),
                                 .may_lack_dates = false};

/// What the inputs say of the measurements of one variable.
struct Source {
    bool measured = false;
    GaugeFiles files;
    const GaugeLayout* layout = nullptr;
    const char* file_label = "";
    // Stays empty for the potential evapotranspiration, which has no WeatherVariable and so cannot
    // be asked for in require_gauge.
    const char* gauge_label = "";
    int nstep = 0;
};

// With as many gauges per file as in all, each gauge lies in file 1: of 12 gauges, number 7 is in
// its column 7.
GaugeFiles one_file(const FileName& name, int gauges) {
    return {Numbered<FileName>(1, name), gauges, gauges};
}

Source rain_source(const Parm& parm) {
    const bool measured = parm.climate.pcpsim == WeatherSource::measured;
    // `pcpsim` alone decides here; the other variables also need has_weather().
    Source source{measured, parm.climate.rain_files, &rain_layout, "RFILE", "IRGAGE"};
    if (parm.basin.rain_by_steps()) {
        source.layout = &step_rain_layout;
        source.nstep = parm.options.nstep;
    }
    return source;
}

Source source_of(WeatherVariable variable, const Parm& parm) {
    const Climate& climate = parm.climate;
    const auto measured = [&](WeatherSource source) {
        return climate.has_weather() && source == WeatherSource::measured;
    };
    switch (variable) {
        case WeatherVariable::rain: return rain_source(parm);
        case WeatherVariable::temperature:
            return {measured(climate.tmpsim), climate.temperature_files, &temperature_layout, "TFILE", "ITGAGE"};
        case WeatherVariable::radiation:
            return {measured(climate.slrsim), one_file(climate.slrfile, climate.nstot), &radiation_layout, "SLRFILE",
                    "ISGAGE"};
        case WeatherVariable::humidity:
            return {measured(climate.rhsim), one_file(climate.rhfile, climate.nhtot), &humidity_layout, "RHFILE",
                    "IHGAGE"};
        case WeatherVariable::wind:
            // If needs_wind() is false, wind counts as not measured: its gauge numbers go
            // unchecked, though a named file is still opened.
            return {measured(climate.wndsim) && parm.basin.needs_wind(), one_file(climate.wndfile, climate.nwtot),
                    &wind_layout, "WNDFILE", "IWGAGE"};
    }
    // Reached only by a value outside the enumeration. The layout is then null, so this result
    // must not go to open_network.
    return {};
}

Source pet_source(const Parm& parm) {
    const bool measured = parm.climate.has_weather() && parm.basin.ipet == PetMethod::measured;
    return {measured, one_file(parm.climate.petfile, 1), &pet_layout, "PETFILE"};
}

/// `where` serves if the master file has no place for the name.
void require_named_file(const Source& source, const Location& where) {
    const Numbered<FileName>& names = source.files.names;
    // One name among several is enough here. all_of also holds for an empty list, so having no
    // names at all fails too.
    if (!std::ranges::all_of(names, &FileName::blank)) return;
    throw Error(names.empty() || names(1).named_at.file.empty() ? where : names(1).named_at,
                std::string("expected a file name for ") + source.file_label + " to read " + source.layout->content +
                    " from, found none");
}

GaugeNetwork open_network(Source source, const InputFolder& folder) {
    if (source.measured) {
        require_named_file(source, {});
        return {folder, source.files, *source.layout, source.nstep};
    }
    // A file that is named must be there with its heading, even if no gauge of it is read.
    source.files.total = 0;
    // Built only for what its constructor demands of the files, and dropped at once; the caller
    // gets a network without files.
    const GaugeNetwork unused(folder, source.files, *source.layout);
    return {};
}

}  // namespace

WeatherFiles openwth(const Parm& parm, const InputFolder& folder) {
    const auto open = [&](WeatherVariable variable) { return open_network(source_of(variable, parm), folder); };
    return {.rain = open(WeatherVariable::rain),
            .temperature = open(WeatherVariable::temperature),
            .radiation = open(WeatherVariable::radiation),
            .humidity = open(WeatherVariable::humidity),
            .wind = open(WeatherVariable::wind),
            .pet = open_network(pet_source(parm), folder)};
}

void require_gauge(const Parm& parm, WeatherVariable variable, int gauge, const Location& where) {
    const Source source = source_of(variable, parm);
    if (!source.measured) return;
    require_named_file(source, where);
    // The range comes first, since a gauge outside it lies in no file. With 300 gauges per file
    // and 450 in all, gauge 301 passes and lies in file 2.
    require_range(where, source.gauge_label, gauge, 1, source.files.total);
    const int file = place_of(gauge, source.files).file;
    if (source.files.names(file).blank()) {
        throw Error(where, std::string("expected a gauge of a named file for ") + source.gauge_label + ", found " +
                               std::to_string(gauge) + ", which lies in the blank " + source.file_label + " " +
                               std::to_string(file));
    }
}

}  // namespace morvandel
