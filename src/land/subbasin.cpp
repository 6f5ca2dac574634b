/*
 * Runs a subbasin's day HRU by HRU and closes the subbasin's sums after the last one. An HRU
 * starts from a cleared HruDay and takes either the short path for open water or the long one for
 * land, where soil water moves first, then plants, nutrients and pesticides follow, and field edge
 * and impoundments come last. A single HruDay, parm.hru_day, serves the HRUs in turn, so the
 * results of one must be summed before the next begins.
 */
#include "land/subbasin.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "crop/applications/irrigation.h"
#include "crop/applications/periods.h"
#include "crop/growth/dormancy.h"
#include "crop/growth/growth.h"
#include "crop/management/practices.h"
#include "crop/management/schedule.h"
#include "crop/soil/bacteria.h"
#include "crop/soil/carbon.h"
#include "crop/soil/eroded_nutrients.h"
#include "crop/soil/nitrogen.h"
#include "crop/soil/pesticides.h"
#include "crop/soil/phosphorus.h"
#include "crop/soil/temperature.h"
#include "formulas/numbers.h"
#include "formulas/units.h"
#include "land/groundwater.h"
#include "land/hru_sums.h"
#include "land/impoundments/pond.h"
#include "land/impoundments/pothole.h"
#include "land/impoundments/wetland.h"
#include "land/lag_stores.h"
#include "land/practices/filter_strips.h"
#include "land/practices/fixed_practices.h"
#include "land/practices/grassed_waterway.h"
#include "land/soil_water/evapotranspiration.h"
#include "land/soil_water/percolation.h"
#include "land/soil_water/water_table.h"
#include "land/subbasin_sums.h"
#include "land/surface/albedo.h"
#include "land/surface/runoff_quality.h"
#include "land/surface/surface.h"
#include "land/urban/dry_spells.h"
#include "land/urban/septic.h"
#include "land/urban/urban_loads.h"
#include "store/hru/prefetch.h"

namespace morvandel {

namespace {

/// A fresh day, with the HRU's precipitation on its way to the ground. Only the HRU's own day gives it pesticide
/// loads, so they are cleared here, where its record is at hand, and not in the morning.
void varinit(Hru& hru, HruDay& day) {
    // The clearing has to come first, as the lines below put the day's rain into the same record.
    day.clear();
    for (PesticideLoads& loads : hru.pesticides) loads = {};
    day.precipday = hru.subp;
    for (int k = 1; k <= day.steps.size(); ++k) day.steps(k).precipdt = hru.rainsub(k);
    for (SoilLayer& layer : hru.layers) layer.sol_prk = layer.flat = 0;
    hru.icr = std::max(hru.icr, 1);
}

/// Open water only evaporates, by Priestley and Taylor. What falls or is put on it is not followed.
void water_hru(Hru& hru, HruDay& day) {
    // At 20 degrees and an hru_ra of 20 the slope is about 1.46 and its share 1.46 / (1.46 + 0.68)
    // = 0.68, so pet_day is about 6.6 mm and etday 4.6 mm. The 0.92 is what an albedo of 0.08
    // leaves of the radiation.
    const float kelvin = hru.tmpav + zero_celsius;
    const float vapour_slope = std::exp(21.255f - 5304 / kelvin) * 5304 / square(kelvin);
    day.albday = 0.08f;
    day.pet_day = 1.28f * (hru.hru_ra * 0.92f / 2.44f) * vapour_slope / (vapour_slope + 0.68f);
    day.etday = 0.7f * day.pet_day;
    day.aird = std::exchange(hru.aird, 0.0f);
}

// The day counts as a fraction of phutot: 15 degrees out of 3000 add 0.005. Frost adds nothing,
// and a phutot near zero is not divided by.
void add_heat_units(Hru& hru, const Subbasin& subbasin) {
    if (hru.tmpav > 0 && subbasin.phutot > 0.01f) hru.phubase += hru.tmpav / subbasin.phutot;
}

/// Irrigation runoff is part of `surfq`, but it does not come out of the rain.
void infiltrate(const Hru& hru, HruDay& day) {
    // With 10 mm of rain, a surfq of 14 and a qird of 2, left_over is -2: inflpcp becomes 0 and
    // the -2 goes to water_leak, which keeps account of what the limit at zero cuts off.
    const float left_over = day.precipday - (hru.surfq - day.qird);
    day.inflpcp = std::max(0.0f, left_over);
    day.water_leak += left_over - day.inflpcp;
}

// While this holds, move_soil_water leaves out etact for the HRU.
bool is_flooded(const Pothole& pothole) {
    return pothole.pot_vol >= negligible && pothole.pot_fr > 0 && !pothole.released();
}

/// Evaporation frees room for the next storm, and the water that stays in the soil fills it.
void update_retention_index(Hru& hru, const HruDay& day, const Surroundings& around) {
    const RetentionMethod method = around.basin.icn;
    if (method != RetentionMethod::plant_et && method != RetentionMethod::shallow_soil) return;
    // With sci 100, smx 200, cncoef_sub 1, pet_day 5, 20 mm of rain and 4 mm of runoff this gives
    // 100 + 5 * exp(-0.5) - 20 + 4, about 87. The exponential slows the rise as sci grows.
    hru.sci =
        hru.sci + day.pet_day * std::exp(-around.subbasin.cncoef_sub * hru.sci / hru.smx) - day.precipday + day.qday;
    // With this method, water that leaves the soil sideways, downward or by tile frees room as
    // well, and sci is capped at smxco times smx.
    if (method == RetentionMethod::shallow_soil) {
        hru.sci = std::min(around.basin.smxco * hru.smx, hru.sci + hru.latq + hru.sepbtm + day.qtile);
    }
}

// Reading aird and zeroing it in one go keeps the same irrigation from being applied twice. The
// retention index comes last because it reads pet_day, latq, sepbtm and qtile.
void move_soil_water(Hru& hru, HruDay& day, const Surroundings& around, float petmeas) {
    day.aird = std::exchange(hru.aird, 0.0f);
    percmain(hru, day, around);
    etpot(hru, day, around, petmeas);
    if (!is_flooded(hru)) etact(hru, day, around);
    wattable(hru, day, around.calendar.nd_30);
    update_retention_index(hru, day, around);
}

void grow_plants(const Field& field) {
    continue_periods(field);
    plantmod(field);
    if (field.hru.igro) dormant(field);
    field.day.etday = field.day.ep_day + field.day.es_day + field.day.canev;
}

void cycle_nutrients(Hru& hru, HruDay& day, const Surroundings& around, OutputFiles& files) {
    if (around.basin.carbon_model()) {
        carbon(hru, day, around, files.cmorv_profile);
    } else {
        nminrl(hru, day, around);
    }
    nitvol(hru, around);
    if (around.basin.fixed_p_sorption()) {
        pminrl(hru, day, around);
    } else {
        pminrl2(hru, day, around);
    }
    // The test for service stands first, so layers(i_sep) is read only for an HRU whose septic
    // system is at work.
    if (hru.septic_in_service(around.calendar.iyr) && hru.layers(hru.i_sep).sol_tmp > 0) {
        biozone(hru, day, around, files.septic_out);
    }
}

void move_pesticides(Hru& hru, HruDay& day, const Surroundings& around) {
    if (!hru.hrupest) return;
    if (day.precipday >= wash_off_rain) washp(hru, around);
    decay(hru, around);
    pestlch(hru, day, around);
}

// Surface runoff, a peak rate and precipitation must all be present: a surfq of 2 mm with a
// precipday of 0 returns at once, before any load is worked out.
void load_sediment(Hru& hru, HruDay& day, const Basin& basin) {
    if (hru.surfq <= 0 || day.peakr <= negligible || day.precipday <= 0) return;
    enrsb(hru, day);
    if (hru.sedyld > 0) pesty(hru, day);
    if (basin.carbon_model()) {
        orgncmorv(hru, day);
    } else {
        orgn(hru, day);
    }
    psed(hru, day);
}

void load_water(Hru& hru, HruDay& day, const Surroundings& around) {
    nrain(hru, day, around);
    nlch(hru, day, around.basin);
    solp(hru, day, around);
    subwq(hru, day, around.basin);
    bacteria(hru, day, around);
    if (hru.urblu > 0 && around.basin.routes_steps()) {
        urbanhr(hru, day, around);
    } else if (hru.urblu > 0) {
        urban(hru, day, around);
    }
    latsed(hru);
    gwnutr(hru);
    gw_no3(hru, day);
}

// A vfsi of 2 with a filterw of 10 runs filter and then buffer; a vfsi of 0 with the same width
// runs filtw and then buffer. A negative vfsi passes by all three.
void pass_field_edge(Hru& hru, HruDay& day, const Surroundings& around) {
    if (hru.vfsi > 0) filter(hru, day, around);
    if (hru.vfsi == 0 && hru.filterw > 0) filtw(hru, day, around);
    if (hru.vfsi >= 0 && hru.filterw > 0) buffer(hru);
    if (hru.grwat_i) grass_wway(hru, day);
    if (hru.bmp_flag) bmpfixed(hru, day);
}

// With a qday of 6 mm, latq 2, gw_q 1.5 and qtile 0.5, qdr is 10 and qdfr 0.6. A day without yield
// gets a qdfr of 0 instead of a division by zero.
void sum_water_yield(Hru& hru, HruDay& day) {
    hru.qdr = std::max(day.qday + hru.latq + hru.gw_q + day.qtile, 0.0f);
    day.qdfr = hru.qdr > 0 ? day.qday / hru.qdr : 0;
}

void pass_impoundments(Hru& hru, HruDay& day, const Surroundings& around, OutputFiles& files) {
    const int month = around.calendar.i_mo;
    wetlan(hru, day, month);
    if (around.basin.routes_steps()) {
        hrupondhr(hru, day, month);
    } else {
        hrupond(hru, day, month);
    }
    if (hru.pot_fr > 0) pothole(hru, day, around, files.output_pot);
    if (hru.sed_con + hru.soln_con + hru.solp_con + hru.orgn_con + hru.orgp_con > negligible) urb_bmp(hru);
}

/// Each step uses what those before it have left, so their order binds.
void land_hru(Parm& parm, Hru& hru, HruDay& day, OutputFiles& files) {
    const Field field = field_of(parm, hru, day, files.output_mgt);
    const Surroundings& around = field.around;

    add_heat_units(hru, around.subbasin);
    schedule_ops(hru, around.calendar, parm.databases.crops);
    albedo(hru, day);
    solt(hru, day, around);
    surface(hru, day, around, files.snowband_out);
    // This reads surfq and qird, so it has to follow surface.
    infiltrate(hru, day);
    prefetch_hrus_after<1>(parm.hrus, hru);

    // A skipped year holds back the scheduled operations alone; autoirr still runs.
    if (!hru.yr_skip) operatn(field);
    autoirr(field);
    move_soil_water(hru, day, around, parm.climate.petmeas);
    prefetch_hrus_after<2>(parm.hrus, hru);
    grow_plants(field);
    cycle_nutrients(hru, day, around, files);
    gwmod(hru, day);
    prefetch_hrus_after<3>(parm.hrus, hru);

    move_pesticides(hru, day, around);
    load_sediment(hru, day, around.basin);
    load_water(hru, day, around);
    prefetch_hrus_after<4>(parm.hrus, hru);

    surfstor(hru, day, around.basin);
    substor(hru, day);
    pass_field_edge(hru, day, around);
    sum_water_yield(hru, day);
    pass_impoundments(hru, day, around, files);
    watuse(hru, around.calendar.i_mo);
}

}  // namespace

// The casts pick out two base parts of the record, so that assigning a default value resets these
// and leaves the rest of the Hru as it was.
void clear_day(Hru& hru) {
    static_cast<DailyWeather&>(hru) = {};
    static_cast<HruFlows&>(hru) = {};
    for (Series* series : {&hru.rainsub, &hru.frad}) series->fill(0);
    for (BandWeather& band : hru.bands) band = {};
}

// If the morning has already started every HRU, or the subbasin has none, weather_ stays empty and
// start does nothing.
LaterMornings::LaterMornings(const Parm& parm, const Subbasin& subbasin) : first_(subbasin.hru1) {
    if (subbasin.later_hrus_at_command && subbasin.hrutot > 0) weather_.emplace(parm.hrus(first_));
}

// The first HRU is passed over, since clearing it would wipe its own weather. For the others the
// clearing must precede give_to, or it would erase what was just given.
void LaterMornings::start(Hru& hru) const {
    if (!weather_ || hru.number == first_) return;
    clear_day(hru);
    weather_->give_to(hru);
}

void simulate_hru(Parm& parm, Hru& hru, HruDay& day, OutputFiles& files) {
    varinit(hru, day);
    if (parm.databases.crops(hru.idplt).open_water) {
        water_hru(hru, day);
        // Open water passes none of the prefetch points spread through land_hru, so they are made
        // up for in one call.
        prefetch_all_hrus_after(parm.hrus, hru);
    } else {
        land_hru(parm, hru, day, files);
    }
}

void subbasin(Parm& parm, const Command& command, OutputFiles& files) {
    Subbasin& subbasin = parm.subbasins(command.inum1);
    if (parm.basin.green_ampt()) sub_subbasin(parm, subbasin);
    const LaterMornings mornings(parm, subbasin);
    for (Hru& hru : parm.hrus_of(subbasin)) {
        mornings.start(hru);
        simulate_hru(parm, hru, parm.hru_day, files);
        // This comes before virtual_step, which raises tiny nutrient loads and zeroes shallirr,
        // deepirr and ovrlnd.
        if (parm.calendar.reporting) sumv(parm, hru, parm.hru_day);
        virtual_step(parm, hru, parm.hru_day, files);
    }
    if (subbasin.hrutot > 0) close_subbasin(parm, command, files);
}

}  // namespace morvandel
