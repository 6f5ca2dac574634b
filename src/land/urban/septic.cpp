#include "land/urban/septic.h"

#include <algorithm>
#include <cmath>

#include "crop/soil/humus.h"
#include "formulas/numbers.h"
#include "formulas/physics.h"
#include "formulas/precision.h"
#include "formulas/units.h"

// The biozone's terms are differences of nearly equal amounts, so they are worked out in double precision.

namespace morvandel {

namespace {

const Format septic_row("(3i5,50es15.4)");

float oxidised_nitrogen(const SepticEffluent& effluent) {
    return effluent.sptno3concs + effluent.sptno2concs;
}

/// Gives a layer the nutrients in `water` mm of effluent. Half of the organic matter is humus and half is fresh.
void add_effluent_nutrients(SoilProfile& soil, int j, const SepticEffluent& effluent, float water, const Basin& basin) {
    const float to_load = kg_ha_per_mm_mg_l * water;
    SoilLayer& layer = soil.layers(j);
    layer.sol_no3 += oxidised_nitrogen(effluent) * to_load;
    layer.sol_nh3 += effluent.sptnh4concs * to_load;
    add_humus_nitrogen(soil, j, 0.5f * effluent.sptorgnconcs * to_load, basin);
    layer.sol_fon += 0.5f * effluent.sptorgnconcs * to_load;
    layer.sol_orgp += 0.5f * effluent.sptorgps * to_load;
    layer.sol_fop += 0.5f * effluent.sptorgps * to_load;
    layer.sol_solp += effluent.sptminps * to_load;
}

/// Adds `water` mm over the watershed of this effluent to its totals.
void add_to_totals(SepticTotals& totals, const SepticEffluent& effluent, float water) {
    const float to_load = kg_ha_per_mm_mg_l * water;
    totals.wshd_sepmm += water;
    totals.wshd_sepno3 += oxidised_nitrogen(effluent) * to_load;
    totals.wshd_sepnh3 += effluent.sptnh4concs * to_load;
    totals.wshd_seporgn += 0.5f * effluent.sptorgnconcs * to_load;
    totals.wshd_sepfon += 0.5f * effluent.sptorgnconcs * to_load;
    totals.wshd_seporgp += 0.5f * effluent.sptorgps * to_load;
    totals.wshd_sepfop += 0.5f * effluent.sptorgps * to_load;
    totals.wshd_sepsolp += effluent.sptminps * to_load;
    totals.wshd_sepbod += effluent.sptbodconcs * to_load;
}

/// The days of a failure count from when the effluent first surfaces. The repair leaves a clean biozone.
void wait_for_repair(Hru& hru) {
    if (hru.sep_tsincefail > 0) ++hru.sep_tsincefail;
    if (hru.sep_tsincefail < hru.isep_tfail) return;

    hru.isep_opt = SepticStatus::active;
    hru.sep_tsincefail = 0;
    static_cast<BiozonePools&>(hru) = {};
    SoilLayer& zone = hru.layers(hru.i_sep);
    zone.sol_ul = (zone.sol_por - zone.sol_wp) * hru.bz_thk;
    zone.sol_fc = (zone.sol_up - zone.sol_wp) * hru.bz_thk;
    zone.sol_nh3 = zone.sol_no3 = zone.sol_orgn = 0;
    zone.sol_orgp = zone.sol_fop = zone.sol_solp = zone.sol_actp = 0;
}

/// Growing biomass holds water and plaque fills the pores. The system fails when nothing is left to drain.
void clog(Hru& hru, const Calendar& calendar) {
    SoilLayer& zone = hru.layers(hru.i_sep);
    const double kg_per_mm = 10 * wide(hru.bio_bd);  // of biomass or plaque on a hectare
    const double drainable = std::max(0.0, wide(zone.sol_ul) - wide(zone.sol_fc));
    zone.sol_fc += narrow(wide(hru.coeff_fc1) * std::pow(drainable, wide(hru.coeff_fc2)) * wide(hru.rbiom) / kg_per_mm);
    zone.sol_ul = narrow(wide(hru.bz_thk) * wide(zone.sol_por) - wide(hru.plqm) / kg_per_mm);
    if (zone.sol_ul > zone.sol_fc) return;

    zone.sol_ul = zone.sol_fc;
    hru.isep_opt = SepticStatus::failing;
    hru.failyr = real(calendar.curyr) + real(calendar.iida) / days_per_year - 1;
}

/// The biozone as a stirred tank. Volumes are in m3 per hectare.
struct Reactor {
    double stored = 0;       ///< water in the biozone
    double effluent = 0;     ///< the day's inflow of effluent
    double passing = 0;      ///< these two and the percolation from above
    double percolating = 0;  ///< outflow to the layer below
    double biomass = 0;      ///< kg per m3 of pores

    /// mg/L of a pool of kg/ha.
    double concentration(double pool) const { return passing > 0 ? pool / passing * 1000 : 0; }

    /// Share of a pool that the biomass transforms in a day.
    double transformed(float rate_coefficient) const {
        const double rate = biomass * wide(rate_coefficient);
        return rate > 0 ? 1 - std::exp(-rate) : 0;
    }
};

Reactor reactor_of(const Hru& hru, const HruDay& day) {
    const SoilLayer& zone = hru.layers(hru.i_sep);
    const auto volume = [](float depth) { return wide(m3_per_mm_ha) * wide(depth); };
    return {.stored = volume(zone.sol_st),
            .effluent = volume(hru.qstemm),
            .passing = volume(hru.layers(hru.i_sep - 1).sol_prk) + volume(zone.sol_st) + volume(hru.qstemm),
            .percolating = volume(day.bz_perc),
            .biomass = wide(hru.biom) / (volume(hru.bz_thk) * wide(zone.sol_por))};
}

/// Returns the oxygen demand, mg/L, of the water that leaves.
double digest_oxygen_demand(Hru& hru, const Reactor& reactor, const SepticEffluent& effluent) {
    constexpr double most_removed = 0.9816843611112658;  // at a rate of 4 a day
    hru.bio_bod += effluent.sptbodconcs * kg_ha_per_mm_mg_l * hru.qstemm;
    const double removed = std::min(most_removed, reactor.transformed(hru.coeff_bod_dc));
    const double leaving = reactor.concentration(wide(hru.bio_bod)) * (1 - removed);
    hru.bio_bod = narrow(leaving * reactor.stored / 1000);
    return leaving;
}

/// kg N/ha
struct NitrogenTurnover {
    float nitrified = 0;
    float denitrified = 0;
};

NitrogenTurnover transform_nitrogen(Hru& hru, const Reactor& reactor) {
    SoilLayer& zone = hru.layers(hru.i_sep);
    const double nitrified = reactor.transformed(hru.coeff_nitr) * wide(zone.sol_nh3);
    double ammonium = wide(zone.sol_nh3) - nitrified;
    if (hru.layers.has(hru.i_sep + 1) && reactor.passing > 0) {
        const double leached = std::min(0.5, 0.2 * reactor.percolating / reactor.passing) * ammonium;
        hru.layers(hru.i_sep + 1).sol_nh3 += narrow(leached);
        ammonium -= leached;
    }
    const double nitrate = wide(zone.sol_no3) + nitrified;
    const double denitrified = reactor.transformed(hru.coeff_denitr) * nitrate;
    zone.sol_nh3 = narrow(ammonium);
    zone.sol_no3 = narrow(nitrate - denitrified);
    return {narrow(nitrified), narrow(denitrified)};
}

struct SolublePhosphorus {
    float concentration = 0;  ///< mg/L
    float leached = 0;        ///< kg P/ha
};

/// Sorbs soluble phosphorus while the soil below has room for it, and leaches some of the rest.
SolublePhosphorus sorb_phosphorus(Hru& hru, const Reactor& reactor) {
    SoilLayer& zone = hru.layers(hru.i_sep);
    double soluble = wide(zone.sol_solp);
    const double sorbed = std::min(reactor.concentration(soluble) * wide(hru.coeff_pdistrb), wide(hru.coeff_psorpmax));
    const double soil_volume = wide(m3_per_mm_ha) * (wide(hru.layers.last().sol_z) - wide(hru.bz_z));
    if (soluble < (1 - wide(zone.sol_por)) * sorbed * 0.0016 * soil_volume) {
        const double mineral = soluble + wide(zone.sol_actp);
        soluble = std::min(soluble, mineral * wide(hru.coeff_solpslp) + wide(hru.coeff_solpintc));
        zone.sol_actp = narrow(mineral - soluble);
    }
    const double concentration = reactor.concentration(soluble);
    const double leached = concentration * 0.01 * reactor.percolating * 0.001;
    zone.sol_solp = narrow(soluble - leached);
    if (hru.layers.has(hru.i_sep + 1)) hru.layers(hru.i_sep + 1).sol_solp += narrow(leached);
    return {narrow(concentration), narrow(leached)};
}

/// Biomass feeds on the oxygen demand that stays behind. What dies and is not sloughed off becomes plaque, as does a
/// share of the effluent's solids.
void grow_biomass(Hru& hru, const HruDay& day, const Reactor& reactor, const Surroundings& around, double bod_leaving) {
    const SepticEffluent& effluent = around.databases.septic_effluents(hru.isep_typ);
    const double warmth = wide(theta(1, around.basin.thbact, hru.layers(hru.i_sep).sol_tmp));
    const double biomass = wide(hru.biom);
    const double dying = biomass * warmth * wide(hru.coeff_mrt);
    const double respired = biomass * warmth * wide(hru.coeff_rsp);
    const double sloughed = biomass * wide(hru.coeff_slg1) * std::pow(wide(day.bz_perc), wide(hru.coeff_slg2));

    const double solids = reactor.effluent * wide(hru.coeff_plq) * wide(effluent.spttssconcs) / 1000;
    hru.plqm += narrow(std::max(0.0, solids + dying - sloughed));

    const double food = (reactor.effluent * wide(effluent.sptbodconcs) - reactor.percolating * bod_leaving) / 1000;
    hru.rbiom = std::max(negligible, narrow(food * warmth * wide(hru.coeff_bod_conv) - (respired + dying + sloughed)));
    hru.biom += hru.rbiom;
}

/// The pools of the biozone that septic.out follows through the day, kg/ha.
struct FollowedPools {
    explicit FollowedPools(const SoilLayer& zone) : nh3(zone.sol_nh3), no3(zone.sol_no3), solp(zone.sol_solp) {}

    float nh3;
    float no3;
    float solp;
};

}  // namespace

void biozone(Hru& hru, HruDay& day, const Surroundings& around, OutputFile& septic_out) {
    if (hru.isep_opt == SepticStatus::failing) {
        wait_for_repair(hru);
        return;
    }
    const Calendar& calendar = around.calendar;
    const SepticEffluent& effluent = around.databases.septic_effluents(hru.isep_typ);
    const SoilLayer& zone = hru.layers(hru.i_sep);
    const Reactor reactor = reactor_of(hru, day);

    const FollowedPools entering(zone);
    add_effluent_nutrients(hru, hru.i_sep, effluent, hru.qstemm, around.basin);
    const FollowedPools loaded(zone);
    clog(hru, calendar);
    const double bod_leaving = digest_oxygen_demand(hru, reactor, effluent);
    const NitrogenTurnover nitrogen = transform_nitrogen(hru, reactor);
    const SolublePhosphorus phosphorus = sorb_phosphorus(hru, reactor);
    grow_biomass(hru, day, reactor, around, bod_leaving);
    if (!calendar.reporting) return;

    day.wdntl += nitrogen.denitrified;
    around.watershed.wshd_nitn += nitrogen.nitrified * hru.hru_dafr;
    around.watershed.wshd_dnit += nitrogen.denitrified * hru.hru_dafr;
    around.watershed.wshd_plch += phosphorus.leached * hru.hru_dafr;
    add_to_totals(around.watershed, effluent, hru.qstemm * hru.hru_dafr);
    septic_out.write(septic_row, hru.number, calendar.iyr, calendar.iida, day.precipday,
                     narrow(reactor.percolating * wide(hru.hru_ha)), zone.sol_ul, zone.sol_st, zone.sol_fc,
                     entering.nh3, loaded.nh3, zone.sol_nh3, entering.no3, loaded.no3, zone.sol_no3, nitrogen.nitrified,
                     nitrogen.denitrified, entering.solp, loaded.solp, zone.sol_solp, phosphorus.concentration);
}

void back_up_effluent(Hru& hru, const Surroundings& around, bool discharging) {
    const SepticEffluent effluent = discharging ? around.databases.septic_effluents(hru.isep_typ) : SepticEffluent{};
    float rising = hru.layers(hru.i_sep).spill();
    for (int j = hru.i_sep - 1; j >= 1 && rising > 0; --j) {
        SoilLayer& layer = hru.layers(j);
        layer.sol_st += rising;
        rising = layer.spill();
        add_effluent_nutrients(hru, j, effluent, layer.sol_st, around.basin);
    }
    if (rising <= 0) return;

    // The day's runoff has left already, so this waits in the lag stores.
    hru.surfq += rising;
    float& lagged_water = around.basin.routes_steps() ? hru.hhsurf_bs.water : hru.surf_bs.water;
    lagged_water += rising;
    hru.surf_bs.nitrate += oxidised_nitrogen(effluent) * kg_ha_per_mm_mg_l * rising;
    hru.surf_bs.soluble_p += effluent.sptminps * kg_ha_per_mm_mg_l * rising;
    hru.sep_tsincefail = std::max(1, hru.sep_tsincefail);
}

}  // namespace morvandel
