#pragma once

#include "records/writing/output_file.h"
#include "store/hru.h"
#include "store/hru_day.h"
#include "store/surroundings.h"

namespace morvandel {

/// One square km of bare loam at field capacity on a mild day in June, with all that its processes look at.
/// The layers end at 10, 300 and 1000 mm, and hold 0.15 mm/mm at field capacity and 0.3 at saturation.
struct Plot {
    RunOptions options;
    Basin basin;
    Calendar calendar;
    Databases databases;
    Subbasin subbasin;
    Watershed watershed;
    Hru hru;
    HruDay day;
    OutputFile file;

    Plot() {
        calendar.iyr = 2001;
        calendar.curyr = 1;
        calendar.i_mo = 6;
        calendar.iida = 172;
        calendar.reporting = true;
        basin.ised_det = true;
        subbasin.statistics(6).amp_r = 0.5f;

        hru.number = 7;
        hru.hru_km = hru.hru_dafr = hru.tconc = hru.brt = hru.esco = 1;
        hru.hru_ha = 100;
        hru.hru_slp = 0.05f;
        hru.slsoil = 50;
        hru.dep_imp = 2000;
        hru.tmpav = 20;
        hru.tmx = 26;
        hru.tmn = 14;
        hru.seed(RandomUse::erosive_rain) = 12345;
        for (const float depth : {10.0f, 300.0f, 1000.0f}) add_layer(depth);
        hru.sol_sumfc = 150;
        hru.sol_sumul = 300;
        wet_to(1);
    }

    Surroundings around() { return {options, basin, calendar, databases, subbasin, watershed}; }

    /// Sets every layer to a multiple of its field capacity; 2 saturates it.
    void wet_to(float wetness) {
        for (SoilLayer& layer : hru.layers) layer.sol_st = wetness * layer.sol_fc;
        hru.sum_soil_water();
    }

    void use_curve_number(float number) {
        basin.icn = RetentionMethod::plant_et;
        hru.sci = 25400 / number - 254;
    }

    void use_steps(TimeStep ievent, int minutes) {
        basin.ievent = ievent;
        options.idt = minutes;
        options.nstep = minutes_per_day / minutes;
        day.steps.resize(options.nstep);
        hru.rainsub.resize(options.nstep);
    }

    void rain_in_step(int step, float depth) {
        hru.rainsub(step) = day.steps(step).precipdt = depth;
        hru.subp += depth;
        day.precipday += depth;
    }

private:
    void add_layer(float depth) {
        SoilLayer& layer = hru.layers.add();
        layer.sol_z = depth;
        layer.sol_wp = 0.15f;
        layer.sol_up = 0.3f;
        layer.sol_por = 0.45f;
        layer.sol_fc = 0.15f * hru.thickness(hru.layers.size());
        layer.sol_ul = 2 * layer.sol_fc;
        layer.sol_k = 10;
        layer.sol_tmp = 20;
    }
};

}  // namespace morvandel
