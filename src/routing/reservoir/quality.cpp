/*
 * Keeps the daily balance of nutrients and of one pesticide in a reservoir. Nutrients are added to
 * the pools, reduced by settling, used to estimate algae and clarity, and then flushed with the
 * outflow. The pesticide moves in a fixed sequence between water, bed and outflow, and each move
 * works on what the one before it left. Both take the volume before the release as the stored
 * water plus the day's outflow, so that volume must already be without the outflow.
 */
#include "routing/reservoir/quality.h"

#include <algorithm>

#include "formulas/numbers.h"
#include "formulas/units.h"
#include "formulas/water_bodies/standing_water.h"

namespace morvandel {

namespace {

/// Takes the outflow's share of a pool, kg, that is mixed through `volume`.
float flush(float& pool, const ReservoirDay& day, float volume) {
    pool = zero_below(pool, 1e-4f);
    // With 900 m3 left and 100 m3 released, `volume` is 1000 and a tenth of the pool leaves.
    const float leaving = pool * day.resflwo / volume;
    pool -= leaving;
    return leaving;
}

}  // namespace

void resnut(Reservoir& reservoir, ReservoirDay& day, const Loads& inflow, int month) {
    ReservoirNutrients& pools = reservoir.res_nutrients;
    // Almost dry: the pools are emptied, and the return leaves the day's outputs as they were.
    if (reservoir.res_vol < 1) {
        pools = {};
        reservoir.res_seci = 0;
        return;
    }
    const float volume = reservoir.res_vol + day.resflwo;
    const int season = settling_season(month, reservoir.ires1, reservoir.ires2);
    const auto share_left = [&](float settling) {
        // Settling by 0.02 m over 10 ha clears 2000 m3; of a volume of 100000 m3 that leaves a
        // share of 0.98. The floor at 0 keeps fast settling in shallow water from making a pool
        // negative.
        return std::max(0.0f, 1 - settling * day.ressa * m2_per_ha / volume);
    };
    const float p_left = share_left(reservoir.psetlr(season));
    const float n_left = share_left(reservoir.nsetlr(season));

    pools = {.orgn = (pools.orgn + inflow[Load::organic_n]) * n_left,
             .orgp = (pools.orgp + inflow[Load::organic_p]) * p_left,
             .no3 = (pools.no3 + inflow[Load::nitrate]) * n_left,
             .no2 = (pools.no2 + inflow[Load::nitrite]) * n_left,
             .nh3 = (pools.nh3 + inflow[Load::ammonium]) * n_left,
             .solp = (pools.solp + inflow[Load::soluble_p]) * p_left};
    // Has to run after settling and before the flushes, which take phosphorus out of the pools.
    Algae algae = algae_fed_by(pools.solp + pools.orgp, volume, reservoir.chlar, reservoir.seccir);
    reservoir.res_seci = algae.secchi_depth;

    // Chlorophyll is estimated anew in each call, so what remains of it after the flush is not
    // stored.
    day.reschlao = flush(algae.chlorophyll, day, volume);
    day.nutrients_out = {.orgn = flush(pools.orgn, day, volume),
                         .orgp = flush(pools.orgp, day, volume),
                         .no3 = flush(pools.no3, day, volume),
                         .no2 = flush(pools.no2, day, volume),
                         .nh3 = flush(pools.nh3, day, volume),
                         .solp = flush(pools.solp, day, volume)};
}

void lakeq(Reservoir& reservoir, ReservoirDay& day, const Loads& inflow) {
    constexpr float trace = 1e-10f;  // mg
    const float volume = reservoir.res_vol;
    // Below this volume the stored masses stay unchanged and the day's pesticide is not added to
    // them.
    if (volume <= 1) return;
    const PesticideRates& rates = reservoir.lkpst;
    const float area = day.ressa * m2_per_ha;
    const float dissolved = 1 / (reservoir.res_sed * rates.koc * mg_l_per_t_m3 + 1);
    const float dissolved_in_bed = 1 / (rates.koc * 520000 + 0.8f);
    float& water = reservoir.lkpst_mass;
    float& bed = reservoir.lkspst_mass;
    // A function and not a value, because `water` shrinks or grows between its uses.
    const auto per_depth_of_water = [&] { return water * area / volume; };

    day.respesti = inflow[Load::soluble_pesticide] + inflow[Load::sorbed_pesticide];
    water += day.respesti;
    day.reactw = draw(water, rates.rea * water);
    day.volatpst = draw(water, rates.vol * dissolved * per_depth_of_water());
    day.setlpst = draw(water, rates.stl * (1 - dissolved) * per_depth_of_water());
    bed += day.setlpst;
    day.resuspst = draw(bed, rates.rsp * bed / rates.bed_act);
    water += day.resuspst;

    const float gradient = dissolved_in_bed * bed / rates.bed_act - dissolved * per_depth_of_water();
    // Positive from the bed to the water, negative the other way. The bounds keep either store
    // from giving more than it has: a computed 5 mg from a bed holding 3 mg moves 3.
    day.difus = std::max(-water, std::min(rates.mix * gradient, bed));
    water += day.difus;
    bed -= day.difus;

    day.reactb = draw(bed, rates.bed_rea * bed);
    day.bury = draw(bed, rates.bed_bry * bed / rates.bed_act);
    // The outflow leaves from the water as it stood before the release.
    const float mixed = volume + day.resflwo;
    day.solpesto = draw(water, dissolved * day.resflwo * water / mixed);
    // Works on the water already reduced by the soluble outflow, so the order of these two draws
    // affects the result.
    day.sorpesto = draw(water, (1 - dissolved) * day.resflwo * water / mixed);

    water = zero_below(water, trace);
    bed = zero_below(bed, trace);
    reservoir.lkpst_conc = water / volume;
    reservoir.lkspst_conc = bed / (rates.bed_act * area + 1);
}

}  // namespace morvandel
