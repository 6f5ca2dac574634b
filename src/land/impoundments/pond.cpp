#include "land/impoundments/pond.h"

#include <algorithm>
#include <cmath>

#include "formulas/numbers.h"
#include "formulas/units.h"
#include "formulas/water_bodies/standing_water.h"
#include "land/impoundments/passage.h"

namespace morvandel {

namespace {

/// A pond that drains no more than this share of its HRU does nothing.
constexpr float least_share = 0.01f;

/// Algae need more water than this, m3.
constexpr float least_water_for_algae = 0.1f;

/// m3: all above the highest spillway at once, or else what stands above the target within `ndtarg` days.
float outflow(const Hru& hru, const Passage& passage, int month) {
    const Pond& pond = hru.pnd;
    if (pond.evol <= 0) return std::max(pond.vol - pond.pvol, 0.0f);
    if (pond.vol > pond.evol) return pond.vol - pond.evol;
    const float target =
        seasonal_target(pond.pvol, pond.evol, month, pond.iflod1, pond.iflod2, hru.sol_sw, hru.sol_sumfc);
    return std::max(pond.vol - target, 0.0f) / (real(pond.ndtarg) * passage.per_day);
}

/// The nutrients settle and feed algae, and leave with an outflow of more than `least_outflow` m3.
void pass_nutrients(Hru& hru, const Passage& passage, int month, float least_outflow) {
    settle_nutrients(hru.pnd, passage, settling_season(month, hru.ipnd1, hru.ipnd2));
    grow_algae(hru.pnd, passage, least_water_for_algae);
    if (passage.flwo > least_outflow) release_nutrients(hru, hru.pnd, passage);
}

/// Adds a passage to the day's flows, and its seepage to the shallow aquifer.
void account(Hru& hru, ImpoundmentDay& flows, const Passage& passage) {
    hru.shallst += passage.sep / (m3_per_mm_ha * hru.hru_ha);
    flows.flwi += passage.flwi;
    flows.flwo += passage.flwo;
    flows.pcp += passage.pcp;
    flows.ev += passage.ev;
    flows.sep += passage.sep;
    flows.sedi += passage.sedi;
    flows.sedo += passage.sedo;
    flows.sedc += passage.sedc;
}

/// The day of the pond.
void pond(Hru& hru, HruDay& day, int month) {
    Pond& store = hru.pnd;
    Passage passage = begin_passage(store, hru.subp, store.evaporation * day.pet_day);
    passage.flwi = m3_per_mm_ha * store.fr * hru.hru_ha * hru.qdr;
    hru.qdr *= 1 - store.fr;
    catch_sediment(hru, store, passage);
    drop_traces(store.nutrients);
    add_nutrients(store, catch_nutrients(hru, store.fr));

    if (fill(store, passage)) {
        if (passage.area == 0) passage.area = 0.001f;
        passage.sedi = zero_below(passage.sedi);
        hru.sed_stl = zero_below(hru.sed_stl);
        const float leaving = outflow(hru, passage, month);
        const float overflow_rate = leaving / (passage.area * m2_per_ha);  // m/day
        discharge(store, passage, leaving, hru.sed_stl, untrapped_share(store.velsetlp, overflow_rate));
        return_outflow(hru, store, passage);
        pass_nutrients(hru, passage, month, 1e-5f);
    }
    account(hru, day.pnd, passage);
}

/// Step `k` of the pond, after which the share `suspended` of its excess sediment has not settled.
void pondhr(Hru& hru, HruDay& day, int k, float suspended, int month) {
    Pond& store = hru.pnd;
    HruStep& step = day.steps(k);
    const float nstep = real(day.steps.size());
    const float m3_per_mm = m3_per_mm_ha * hru.hru_ha;
    Passage passage = begin_passage(store, hru.rainsub(k), step_evaporation_over_pet * day.pet_day / nstep, nstep);

    // The yield of the land under the water surface reaches neither the pond nor the channel.
    const float share = land_share(store, passage, hru.hru_ha);
    passage.flwi = step.hhqday * share * m3_per_mm;
    passage.sedi = step.hhsedy * share;
    day.water_leak += step.hhqday * (store.fr - share);

    if (fill(store, passage)) {
        discharge(store, passage, outflow(hru, passage, month), suspended);
        pass_nutrients(hru, passage, month, 1e-10f);
    }
    step.hhqday = std::max(step.hhqday * (1 - store.fr) + passage.flwo / m3_per_mm, 0.0f);
    step.hhsedy = std::max(step.hhsedy * (1 - store.fr) + passage.sedo, 0.0f);
    account(hru, day.pnd, passage);
}

}  // namespace

void hrupond(Hru& hru, HruDay& day, int month) {
    if (hru.pnd.fr > least_share) pond(hru, day, month);
    clear_negative_yields(hru);
}

void hrupondhr(Hru& hru, HruDay& day, int month) {
    if (hru.pnd.fr <= least_share) return;
    const float step_length = 1 / real(day.steps.size());  // days
    const float suspended = std::pow(hru.sed_stl, step_length);
    const float runoff = sum_of(day.steps, &HruStep::hhqday);
    const float sediment = sum_of(day.steps, &HruStep::hhsedy);

    // Nutrient loads are known only for the whole day, so they come in with the runoff.
    const ImpoundmentNutrients caught = catch_nutrients(hru, hru.pnd.fr);
    for (int k = 1; k <= day.steps.size(); ++k) {
        drop_traces(hru.pnd.nutrients);
        add_nutrients(hru.pnd, caught, runoff > 0 ? day.steps(k).hhqday / runoff : step_length);
        pondhr(hru, day, k, suspended, month);
    }

    // The steps know nothing of what the tributaries and the wetland took, so the pond may hold back more than is left.
    const float water_yield = hru.qdr + (sum_of(day.steps, &HruStep::hhqday) - runoff);
    day.water_leak += std::min(water_yield, 0.0f);
    hru.qdr = std::max(water_yield, 0.0f);
    hru.sedyld = std::max(hru.sedyld + (sum_of(day.steps, &HruStep::hhsedy) - sediment), 0.0f);
}

}  // namespace morvandel
