#include "land/surface/snow.h"

#include <algorithm>
#include <cmath>

#include "climate/elevation_bands.h"
#include "formulas/numbers.h"
#include "formulas/physics.h"

namespace morvandel {

namespace {

/// mm per deg C and day; it follows the sun from midwinter to midsummer.
float melt_factor(const SnowParameters& snow, int day_of_year) {
    return (snow.smfmx - snow.smfmn) / 2 * std::sin(real(day_of_year - 81) / days_per_radian) +
           (snow.smfmx + snow.smfmn) / 2;
}

/// The temperature of a pack lags behind that of the air.
void warm_pack(float& pack_temperature, float air_temperature, const SnowParameters& snow) {
    pack_temperature = snow.timp * air_temperature + (1 - snow.timp) * pack_temperature;
}

/// Melts `pack` by degree-days, over the share of the ground that it covers; returns the melt water, mm.
float melt(float& pack, float pack_temperature, float air_maximum, const SnowParameters& snow,
           const Surroundings& around) {
    if (pack <= 0 || air_maximum <= snow.smtmp) return 0;
    const Basin& basin = around.basin;
    const float degree_days = (air_maximum + pack_temperature) / 2 - snow.smtmp;
    const float potential = degree_days * melt_factor(snow, around.calendar.iida);
    const float cover = pack >= basin.snocovmx ? 1 : basin.snocov(pack / basin.snocovmx);
    return draw(pack, std::max(0.0f, cover * potential));
}

void add_melt_to_steps(HruDay& day) {
    for (HruStep& step : day.steps) step.precipdt += day.snomlt / real(day.steps.size());
}

/// The same share of each step's precipitation fell as snow.
void take_snowfall_from_steps(HruDay& day) {
    const float precipitation = sum_of(day.steps, &HruStep::precipdt);
    const float rain_share = day.snofall < precipitation ? 1 - day.snofall / precipitation : 0;
    for (HruStep& step : day.steps) step.precipdt *= rain_share;
}

void snow_on_whole_hru(Hru& hru, HruDay& day, const Surroundings& around) {
    const SnowParameters& snow = around.subbasin.bands(1);
    warm_pack(hru.snotmp, hru.tmpav, snow);
    if (hru.tmpav <= snow.sftmp) {
        day.snofall = day.precipday;
        hru.sno_hru += day.snofall;
        day.precipday = 0;
        for (HruStep& step : day.steps) step.precipdt = 0;
    }
    day.snomlt = melt(hru.sno_hru, hru.snotmp, hru.tmx, snow, around);
    if (day.snomlt <= 0) return;
    day.precipday = std::max(0.0f, day.precipday + day.snomlt);
    add_melt_to_steps(day);
}

void snow_in_bands(Hru& hru, HruDay& day, const Surroundings& around, float intercepted) {
    float precipitation = 0;
    float snow_before = 0;
    float snow_after = 0;
    for (int b = 1; b <= hru.bands.size() && around.subbasin.bands(b).elevb_fr >= 0; ++b) {
        const ElevationBand& land = around.subbasin.bands(b);
        SnowBand& band = hru.bands(b);
        snow_before += band.snoeb * land.elevb_fr;
        warm_pack(band.snotmpeb, band.tavband, land);
        if (band.tavband < land.sftmp) {
            band.snoeb += band.pcpband;
            day.snofall += band.pcpband * land.elevb_fr;
        } else {
            day.snomlt += melt(band.snoeb, band.snotmpeb, band.tmxband, land, around) * land.elevb_fr;
        }
        snow_after += band.snoeb * land.elevb_fr;
        precipitation += band.pcpband * land.elevb_fr;
    }
    day.water_leak += hru.sno_hru - snow_before;  // on the first day the bands' snow replaces the HRU's own
    hru.sno_hru = snow_after;

    // The packs got all of the snowfall, so the canopy gives back whatever it held of that.
    const float liquid = precipitation - intercepted + day.snomlt - day.snofall;
    day.precipday = std::max(0.0f, liquid);
    hru.canstor = std::max(0.0f, hru.canstor + std::min(0.0f, liquid));
    take_snowfall_from_steps(day);
    add_melt_to_steps(day);
}

/// Calls `visit(snow, share of the area)` for each band whose air is above freezing.
template <class Visit>
void for_each_thawing_band(Hru& hru, const Subbasin& subbasin, Visit visit) {
    for (int b = 1; b <= hru.bands.size() && subbasin.bands(b).elevb_fr > 0; ++b) {
        if (hru.bands(b).tavband > 0) visit(hru.bands(b).snoeb, subbasin.bands(b).elevb_fr);
    }
}

float sublimate_from_bands(Hru& hru, const Subbasin& subbasin, float demand) {
    float available = 0;
    for_each_thawing_band(hru, subbasin, [&](float snow, float area) { available += snow * area; });

    const float share = demand <= available && available > 0.01f ? demand / available : 1;
    for_each_thawing_band(hru, subbasin, [&](float& snow, float) { snow -= share * snow; });
    const float taken = share * available;
    hru.sno_hru = std::max(0.0f, hru.sno_hru - taken);
    return taken;
}

}  // namespace

void snom(Hru& hru, HruDay& day, const Surroundings& around, float intercepted) {
    if (has_bands(around.subbasin)) {
        snow_in_bands(hru, day, around, intercepted);
    } else {
        snow_on_whole_hru(hru, day, around);
    }
}

float sublimate(Hru& hru, const Subbasin& subbasin, float demand) {
    if (subbasin.bands(1).elevb_fr > 0) return sublimate_from_bands(hru, subbasin, demand);
    return hru.tmpav > 0 ? draw(hru.sno_hru, demand) : 0;
}

}  // namespace morvandel
