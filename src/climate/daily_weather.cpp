/*
 * Makes the day's weather of a subbasin on its first HRU and hands it to the others.
 * `read_measurements` has to fetch the gauges' values for the day before `clicon` uses them. For
 * each variable the climate's source decides between gauge and generator, and the generator also
 * fills gaps in a gauge's record. The result then passes through the month's climate shift and the
 * elevation bands, in that order, before it is shared. Rain that is still to be spread over the
 * steps travels separately as a return value, because its storm differs between HRUs.
 */
#include "climate/daily_weather.h"

#include <algorithm>

#include "climate/elevation_bands.h"
#include "climate/generated/generator.h"
#include "climate/through_the_day.h"

namespace morvandel {
namespace {

/// The HRUs of a subbasin share their weather. It is made on the first, from that HRU's random streams.
struct Site {
    const Climate& climate;
    const Basin& basin;
    int idt;
    const Sun& sun;
    const SubbasinClimate& subbasin;
    const MonthlyClimate& month;
};

bool measured(WeatherSource source) {
    return source == WeatherSource::measured;
}

bool generated(WeatherSource source) {
    return source == WeatherSource::generated;
}

void generate_rain(Hru& hru, const Site& site) {
    pgen(hru, site.month, site.climate);
    // A generated storm is spread here, on the first HRU, and is shared with the rest of its
    // weather.
    if (site.basin.green_ampt() && hru.subp > 0) pgenhr(hru, hru.subp, site.month.amp_r, site.idt);
}

// Each of the next five takes the value of the subbasin's gauge, and generates one where that is missing.

/// Returns the rain that is still to be spread over the steps of each HRU, if there is any.
float pmeas(Hru& hru, const Site& site, const GaugeNetwork& gauges) {
    hru.subp = gauges.value(site.subbasin.irgage);
    if (is_missing(hru.subp)) {
        generate_rain(hru, site);
    } else if (site.basin.rain_by_steps()) {
        gauges.copy_steps(site.subbasin.irgage, hru.rainsub);
    } else if (site.basin.green_ampt() && hru.subp >= trace_of_rain) {
        // The gauge's rain goes back as it was read, before shift and bands, so `subbasin_weather`
        // must apply both factors to the steps made from it.
        return hru.subp;
    }
    return 0;
}

void tmeas(Hru& hru, const Site& site, const GaugeNetwork& gauges) {
    // Called even when the gauge has values: the residuals follow from the previous day's, and
    // `slrgen` needs today's.
    weatgn(hru);
    hru.tmx = gauges.value(site.subbasin.itgage, 1);
    hru.tmn = gauges.value(site.subbasin.itgage, 2);
    // A pair that sums to 0, such as 0 and 0 or 4 and -4, is generated as well.
    if (is_missing(hru.tmx) || is_missing(hru.tmn) || hru.tmx + hru.tmn == 0) tgen(hru, site.month);
}

void smeas(Hru& hru, const Site& site, const GaugeNetwork& gauges) {
    // Needed for a measured day too, as it sets the day length and the hourly shares; `slrgen`
    // also needs its clear-sky radiation.
    clgen(hru, site.subbasin, site.sun);
    hru.hru_ra = gauges.value(site.subbasin.isgage);
    if (is_missing(hru.hru_ra)) slrgen(hru, site.month);
}

void hmeas(Hru& hru, const Site& site, const GaugeNetwork& gauges) {
    const float value = gauges.value(site.subbasin.ihgage);
    if (is_missing(value)) {
        rhgen(hru, site.month, site.subbasin.irelh);
    } else {
        // The size of the value tells what it is: 0.65 is taken as a relative humidity, 12 as a
        // dew point, and exactly 1 as a dew point too.
        const bool is_dew_point = value <= 0 || value >= 1;
        hru.rhd = is_dew_point ? humidity_at(value, site.month) : value;
    }
}

void wmeas(Hru& hru, const Site& site, const GaugeNetwork& gauges) {
    hru.u10 = gauges.value(site.subbasin.iwgage);
    if (is_missing(hru.u10)) wndgen(hru, site.month);
}

void generate_the_rest(Hru& hru, const Site& site) {
    const Climate& climate = site.climate;
    // Rain comes first because `tgen`, `slrgen` and `rhgen` look at `subp` to tell a wet day from
    // a dry one.
    if (generated(climate.pcpsim)) generate_rain(hru, site);
    if (generated(climate.tmpsim)) {
        weatgn(hru);
        tgen(hru, site.month);
    }
    if (generated(climate.slrsim)) {
        clgen(hru, site.subbasin, site.sun);
        slrgen(hru, site.month);
    }
    if (generated(climate.rhsim)) rhgen(hru, site.month, site.subbasin.irelh);
    if (generated(climate.wndsim) && site.basin.needs_wind()) wndgen(hru, site.month);
}

/// The weather at the stations. Returns what `pmeas` does.
float station_weather(Hru& hru, const Site& site, const WeatherFiles& files) {
    const Climate& climate = site.climate;
    const float unspread_rain = measured(climate.pcpsim) ? pmeas(hru, site, files.rain) : 0;
    if (measured(climate.tmpsim)) tmeas(hru, site, files.temperature);
    if (measured(climate.slrsim)) smeas(hru, site, files.radiation);
    if (measured(climate.rhsim)) hmeas(hru, site, files.humidity);
    if (measured(climate.wndsim) && site.basin.needs_wind()) wmeas(hru, site, files.wind);
    generate_the_rest(hru, site);
    hru.tmpav = (hru.tmx + hru.tmn) / 2;
    // `pgen` reads this as the kind of the preceding day, so it may change only after today's rain
    // is drawn. It is set before the climate shift, which therefore does not alter the sequence of
    // wet and dry days.
    hru.npcp = hru.subp < least_wet_day_rain ? DayKind::dry : DayKind::wet;
    return unspread_rain;
}

/// Returns the factor on the rain.
float shift_climate(DailyWeather& day, const ClimateShift& shift) {
    // `rfinc` is a percentage: 10 gives a factor of 1.1. Below -100 the factor turns negative, and
    // the limits at 0 here and in `scale_steps` keep the rain from following it.
    const float rain_factor = 1 + shift.rfinc / 100;
    day.subp = std::max(0.0f, day.subp * rain_factor);
    day.tmx += shift.tmpinc;
    day.tmn += shift.tmpinc;
    day.tmpav += shift.tmpinc;
    day.hru_ra = std::max(0.0f, day.hru_ra + shift.radinc);
    day.rhd = std::clamp(day.rhd + shift.huminc, 0.01f, 0.99f);
    return rain_factor;
}

StationElevations station_elevations(const Site& site, const WeatherFiles& files) {
    const SubbasinClimate& subbasin = site.subbasin;
    // Lapse rates count from where the values belong: the gauge's elevation for a measured
    // variable, `welev` for a generated one.
    return {
        .temperature = measured(site.climate.tmpsim) ? files.temperature.elevation(subbasin.itgage) : subbasin.welev,
        .rain = measured(site.climate.pcpsim) ? files.rain.elevation(subbasin.irgage) : subbasin.welev};
}

void scale_steps(Series& steps, float climate_factor, float band_factor) {
    for (float& rain : steps) {
        rain = std::max(0.0f, rain * climate_factor);
        // A step of 2 mm with factors 1.1 and 1.5 becomes 2.2 and then 3.3 mm. A step that is no
        // more than a trace after the first factor skips the second, as in `spread_over_bands`.
        if (rain > trace_of_rain) rain = std::max(0.0f, rain * band_factor);
    }
}

void subbasin_weather(std::span<Hru> hrus, const Site& site, const ClimateShift& shift, const WeatherFiles& files) {
    Hru& first = hrus.front();
    const float unspread_rain = station_weather(first, site, files);
    const float climate_factor = shift_climate(first, shift);
    const float band_factor =
        has_bands(site.subbasin) ? spread_over_bands(first, site.subbasin, station_elevations(site, files)) : 1;
    // Scaled before sharing, so that the other HRUs receive finished steps.
    scale_steps(first.rainsub, climate_factor, band_factor);
    if (hrus.size() > 1) {
        const SharedWeather shared(first);
        for (Hru& hru : hrus.subspan(1)) shared.give_to(hru);
    }

    // Measured daily rain becomes a storm of each HRU's own, shaped by its time of concentration.
    if (unspread_rain == 0) return;
    for (Hru& hru : hrus) {
        pgenhr(hru, unspread_rain, site.month.amp_r, site.idt);
        scale_steps(hru.rainsub, climate_factor, band_factor);
    }
}

}  // namespace

// The day and the bands are copied, but `series_` refers into `first`, which must outlive this
// object.
SharedWeather::SharedWeather(const Hru& first)
    : day_(first), bands_(), band_count_(std::min(first.bands.size(), band_count)), series_(first) {
    for (int band = 1; band <= band_count_; ++band) bands_[band - 1] = first.bands(band);
}

void SharedWeather::give_to(Hru& hru) const {
    // The casts assign just the weather parts of the HRU and of its bands; the rest of their state
    // stays.
    static_cast<DailyWeather&>(hru) = day_;
    if (!series_.rainsub.empty()) static_cast<WeatherSeries&>(hru) = series_;
    // The HRUs may hold different numbers of bands, so the smaller count limits the copy.
    for (int band = 1; band <= std::min(band_count_, hru.bands.size()); ++band) {
        static_cast<BandWeather&>(hru.bands(band)) = bands_[band - 1];
    }
}

void read_measurements(Parm& parm, WeatherFiles& files, OutputFile& input_std) {
    const Climate& climate = parm.climate;
    if (measured(climate.pcpsim)) files.rain.read_day(parm.calendar, input_std);
    if (measured(climate.tmpsim)) files.temperature.read_day(parm.calendar, input_std);
    if (measured(climate.slrsim)) files.radiation.read_day(parm.calendar, input_std);
    if (measured(climate.rhsim)) files.humidity.read_day(parm.calendar, input_std);
    // The same condition guards `wmeas`, so the wind is read whenever it will be asked for.
    if (measured(climate.wndsim) && parm.basin.needs_wind()) files.wind.read_day(parm.calendar, input_std);
    if (parm.basin.ipet == PetMethod::measured) {
        files.pet.read_day(parm.calendar, input_std);
        // One value, that of station 1, serves the whole basin.
        parm.climate.petmeas = files.pet.value(1);
    }
}

void clicon(Parm& parm, const Sun& sun, const Subbasin& subbasin, const WeatherFiles& files) {
    // `subbasin_weather` takes the front of the span, which must not be empty.
    if (subbasin.hrutot == 0) return;
    const int month = parm.calendar.i_mo;
    const Site site{parm.climate, parm.basin, parm.options.idt, sun, subbasin, subbasin.statistics(month)};
    const std::span<Hru> hrus = parm.hrus_of(subbasin);
    subbasin_weather(subbasin.later_hrus_at_command ? hrus.first(1) : hrus, site, subbasin.shifts(month), files);
}

}  // namespace morvandel
