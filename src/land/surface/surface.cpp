#include "land/surface/surface.h"

#include <algorithm>
#include <array>
#include <utility>

#include "formulas/numbers.h"
#include "formulas/units.h"
#include "land/lag_stores.h"
#include "land/soil_water/cracks.h"
#include "land/surface/canopy.h"
#include "land/surface/erosion.h"
#include "land/surface/peak_flow.h"
#include "land/surface/runoff.h"
#include "land/surface/snow.h"

namespace morvandel {

namespace {

const Format snowband_row("(3(i4,1x),10f8.3)");

void write_snow_bands(const Hru& hru, const Calendar& calendar, OutputFile& snowband_out) {
    std::array<float, band_count> snow{};
    std::transform(hru.bands.begin(), hru.bands.end(), snow.begin(), [](const SnowBand& band) { return band.snoeb; });
    snowband_out.write(snowband_row, calendar.iida, calendar.iyr, hru.number, snow);
}

/// Water that a reach has spilled on the HRU counts as precipitation.
void add_overland_inflow(Hru& hru, HruDay& day) {
    day.precipday += hru.ovrlnd;
    const int steps = std::min(day.steps.size(), hru.ovrlnd_dt.size());
    for (int k = 1; k <= steps; ++k) day.steps(k).precipdt += std::exchange(hru.ovrlnd_dt(k), 0.0f);
}

/// Saturates the layers from the top down with `water` mm; returns what they have no room for.
float fill_from_top(SoilProfile& soil, float water) {
    for (SoilLayer& layer : soil.layers) {
        const float room = layer.sol_ul - layer.sol_st;
        if (water < room) {
            layer.sol_st += water;
            return 0;
        }
        layer.sol_st = layer.sol_ul;
        water -= room;
    }
    return water;
}

/// What is pumped from the retention basins is spread evenly over the pervious land that they serve.
void irrigate_from_retention_basins(Hru& hru, HruDay& day, const Subbasin& subbasin) {
    if (subbasin.ri_subkm <= 0) return;
    const int steps = std::min(day.steps.size(), subbasin.ri_totpvol.size());
    for (int k = 1; k <= steps; ++k) {
        day.steps(k).irmmdt = subbasin.ri_totpvol(k) / (subbasin.ri_subkm * m3_per_mm_km2);
        day.water_leak += fill_from_top(hru, day.steps(k).irmmdt);
    }
}

void add_irrigation_runoff(Hru& hru, HruDay& day, const Basin& basin) {
    day.qird = std::exchange(hru.qird, 0.0f);
    hru.surfq += day.qird;
    if (!basin.routes_steps()) return;
    for (HruStep& step : day.steps) step.hhqday += day.qird / real(day.steps.size());
}

void generate_runoff(Hru& hru, HruDay& day, const Surroundings& around) {
    dailycn(hru, around.basin);
    if (day.precipday > 0.1f) {
        volq(hru, day, around);
        if (hru.surfq > 0 && around.basin.icrk) crackflow(hru, day, around.basin);
    }
    add_irrigation_runoff(hru, day, around.basin);
}

/// The peak of the runoff that arrives today, what the tributaries lose of it, and the soil that it erodes.
void flood_and_erode(Hru& hru, HruDay& day, const Surroundings& around) {
    if (day.precipday > 0.01f) alph(hru, day, around);
    if (day.qday > 1e-4f) pkq(hru, day);
    if (day.peakr <= 0) return;

    tran(hru, day, around.subbasin.tributary);
    eiusle(hru, day, around);
    if (around.basin.routes_steps()) ovr_sed(hru, day, around);
    if (hru.surfq > negligible && day.peakr > negligible) ysed(hru, day, around);
}

/// Runoff from pavement is not lagged, loses nothing to the tributaries and erodes no soil.
void add_impervious_runoff(HruDay& day) {
    for (const HruStep& step : day.steps) day.qday += step.ubnrunoff;
}

}  // namespace

void surface(Hru& hru, HruDay& day, const Surroundings& around, OutputFile& snowband_out) {
    const Basin& basin = around.basin;
    const float intercepted = hru.idplt > 0 ? canopyint(hru, day, around.databases.crops(hru.idplt), basin) : 0;
    snom(hru, day, around, intercepted);
    if (around.options.isnow) write_snow_bands(hru, around.calendar, snowband_out);
    if (basin.icrk) day.voltot = crackvol(hru);
    add_overland_inflow(hru, day);
    if (hru.ri_luflg) irrigate_from_retention_basins(hru, day, around.subbasin);

    generate_runoff(hru, day, around);
    surfst_h2o(hru, day, basin);
    flood_and_erode(hru, day, around);
    day.qday = std::max(0.0f, day.qday);
    if (basin.routes_steps()) add_impervious_runoff(day);
}

}  // namespace morvandel
