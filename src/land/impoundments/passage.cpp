/*
 * Carries water, sediment and nutrients through one pond or wetland for a day or a step. The store
 * and the HRU change in place, so order matters. begin_passage comes first, on the old contents;
 * then the inflow is caught and fill strikes the water balance. discharge may follow only if fill
 * returned true, since it divides by the volume, and the later calls work on the outflow and the
 * volume that it leaves.
 */
#include "land/impoundments/passage.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "formulas/numbers.h"
#include "formulas/sediment.h"
#include "formulas/units.h"
#include "formulas/water_bodies/standing_water.h"

namespace morvandel {

namespace {

/// A nutrient pool, and the HRU's load that feeds it and gets its outflow.
struct Route {
    float ImpoundmentNutrients::*pool;
    float HruFlows::*load;
};

// A new row takes part in catching, adding, dropping traces and releasing, but settle_nutrients
// lists its pools by name and needs it too.
constexpr std::array<Route, 8> routes{{
    {&ImpoundmentNutrients::no3, &HruFlows::surqno3},
    {&ImpoundmentNutrients::no3s, &HruFlows::latno3},
    {&ImpoundmentNutrients::no3g, &HruFlows::no3gw},
    {&ImpoundmentNutrients::orgn, &HruFlows::sedorgn},
    {&ImpoundmentNutrients::solp, &HruFlows::surqsolp},
    {&ImpoundmentNutrients::solpg, &HruFlows::minpgw},
    {&ImpoundmentNutrients::psed, &HruFlows::sedminps},
    {&ImpoundmentNutrients::orgp, &HruFlows::sedorgp},
}};

/// The water that was `left`, which is next to none or negative, is put down to seepage, and then to evaporation.
void dry_out(ImpoundmentContents& store, Passage& passage, float left) {
    // With 5 m3 to lose, seepage 1 and evaporation 7, `left` is -3: seepage becomes -2, so
    // evaporation falls to 5 and seepage ends at 0.
    passage.sep += left;
    if (passage.sep < 0) {
        passage.ev += passage.sep;
        passage.sep = 0;
    }
    store = {};
}

/// The sediment above the normal concentration settles, but for the share `suspended`.
void settle_sediment(Impoundment& store, float suspended) {
    if (store.sed <= store.nsed) return;
    const float before = store.sed;
    store.sed = store.nsed + (store.sed - store.nsed) * suspended;
    remove_coarsest_first(store.classes, before - store.sed);
}

}  // namespace

Passage begin_passage(const Impoundment& store, float rain, float evaporation, float per_day) {
    Passage passage;
    passage.per_day = per_day;
    // A dry store has no surface, so the passage that first fills it gets no rain, seepage or
    // evaporation.
    passage.area = store.vol > 0 ? store.area(store.vol) : 0;
    passage.sediment_held = store.vol * store.sed;
    passage.classes_held = store.classes * store.vol;

    const float m3_per_mm = m3_per_mm_ha * passage.area;
    passage.pcp = rain * m3_per_mm;
    passage.ev = evaporation * m3_per_mm;
    passage.sep = store.k * hours_per_day / per_day * m3_per_mm;
    return passage;
}

float land_share(const Impoundment& store, const Passage& passage, float hru_ha) {
    return std::max(store.fr - passage.area / hru_ha, 0.0f);
}

void catch_sediment(Hru& hru, const Impoundment& store, Passage& passage) {
    // With `fr` 0.4 and 5 ha of water in a 50 ha HRU, 0.3 of the yield enters while the HRU gives
    // up 0.4; the 0.1 from under the water goes to neither.
    const float share = land_share(store, passage, hru.hru_ha);
    passage.sedi = share * hru.sedyld;
    passage.classes_held += hru.sedyld_classes * share;
    hru.sedyld *= 1 - store.fr;
    hru.sedyld_classes *= 1 - store.fr;
}

ImpoundmentNutrients catch_nutrients(Hru& hru, float fr) {
    const auto divert = [&](float& load) {
        const float diverted = fr * hru.hru_ha * load;
        load *= 1 - fr;
        return diverted;
    };
    ImpoundmentNutrients caught;
    for (const Route& route : routes) caught.*route.pool = divert(hru.*route.load);
    // No route leads back to sedminpa, so what is not settled returns to the HRU as surqsolp.
    caught.solp += divert(hru.sedminpa);  // active phosphorus leaves the sediment
    return caught;
}

void add_nutrients(Impoundment& store, const ImpoundmentNutrients& inflow, float share) {
    for (const Route& route : routes) store.nutrients.*route.pool += share * inflow.*route.pool;
}

void drop_traces(ImpoundmentNutrients& pools) {
    for (const Route& route : routes) pools.*route.pool = zero_below(pools.*route.pool);
}

bool fill(Impoundment& store, Passage& passage) {
    constexpr float least_water = 0.001f;  // m3
    store.vol += passage.pcp + passage.flwi - passage.sep - passage.ev;
    if (store.vol >= least_water) return true;
    dry_out(store, passage, store.vol);
    return false;
}

void discharge(Impoundment& store, Passage& passage, float outflow, float suspended, float untrapped) {
    store.sed = (passage.sediment_held + untrapped * passage.sedi) / store.vol;
    store.classes = passage.classes_held / store.vol;
    settle_sediment(store, suspended);

    passage.flwo = draw(store.vol, outflow);
    passage.sedo = store.sed * passage.flwo;
    // All that settled, at the inlet or in the water. With 4 t held, 6 t entering half untrapped
    // and no excess, 100 m3 carry 7 t, and 3 t count as settled.
    passage.sedc = passage.sediment_held + passage.sedi - passage.sedo - store.sed * store.vol;
}

void return_outflow(Hru& hru, const Impoundment& store, const Passage& passage) {
    hru.qdr += passage.flwo / (m3_per_mm_ha * hru.hru_ha);
    hru.sedyld += passage.sedo;
    hru.sedyld_classes += store.classes * passage.flwo;
}

void settle_nutrients(Impoundment& store, const Passage& passage, int season) {
    const auto share_left = [&](float velocity) {
        // The volume that the nutrients sink out of in one passage: 0.02 m/day over 1 ha clears
        // 200 m3, which leaves 0.8 of the pools in 1000 m3.
        const float cleared = velocity / passage.per_day * passage.area * m2_per_ha;  // m3
        return cleared < store.vol && store.vol > 0 ? 1 - cleared / store.vol : 0;
    };
    const float nitrogen_left = share_left(store.nsetl(season));
    const float phosphorus_left = share_left(store.psetl(season));
    ImpoundmentNutrients& pools = store.nutrients;
    for (float* pool : {&pools.no3, &pools.no3s, &pools.no3g, &pools.orgn}) *pool *= nitrogen_left;
    for (float* pool : {&pools.solp, &pools.solpg, &pools.psed, &pools.orgp}) *pool *= phosphorus_left;
}

void grow_algae(Impoundment& store, const Passage& passage, float least_water) {
    store.chla = 0;
    store.seci = 0;
    // The pools still hold what the outflow will carry off, so its water is counted back in;
    // release_nutrients must come later.
    const float water = store.vol + passage.flwo;
    if (water <= least_water) return;

    const ImpoundmentNutrients& pools = store.nutrients;
    const float phosphorus = pools.solp + pools.psed + pools.orgp + pools.solpg;
    const Algae algae = algae_fed_by(phosphorus, water, store.chla_coefficient, store.secci_coefficient);
    store.chla = algae.chlorophyll;
    store.seci = algae.secchi_depth;
}

void release_nutrients(Hru& hru, Impoundment& store, const Passage& passage) {
    // With 20 m3 let out and 80 m3 left, a fifth of each pool leaves.
    const float share = passage.flwo / (passage.flwo + store.vol);
    for (const Route& route : routes) {
        float& pool = store.nutrients.*route.pool;
        hru.*route.load += share * pool / hru.hru_ha;
        pool *= 1 - share;
    }
    store.chla *= 1 - share;
}

}  // namespace morvandel
