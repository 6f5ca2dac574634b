/*
 * Runs one day for two kinds of bacteria, each through the same steps with its own pools, loads,
 * rates and totals. Enough rain first washes some from the foliage into solution, then die-off
 * thins the three pools, and only the survivors can leave with water or sediment. The pools of the
 * HRU are changed in place, the day record takes the loads in runoff and on sediment, and the
 * watershed sums grow only while the calendar is reporting.
 */
#include "crop/soil/bacteria.h"

#include <algorithm>
#include <cmath>

#include "crop/soil/pesticides.h"
#include "formulas/numbers.h"
#include "formulas/physics.h"
#include "formulas/units.h"

namespace morvandel {

namespace {

/// One kind of bacteria, in all the records that know of it.
struct Kind {
    BacteriaPools& pools;
    BacteriaLoads& loads;
    const BacteriaRates& rates;
    BacteriaTotals& totals;
};

bool any(const BacteriaPools& pools) {
    return pools.on_foliage != 0 || pools.in_solution != 0 || pools.sorbed != 0;
}

/// Die-off at `rate` a day, and a least daily loss that ends what is left of a pool.
void die_off(float& pool, float rate, float least_loss) {
    if (pool != 0) pool = zero_below(pool * std::exp(-rate) - least_loss, least_loss);
}

/// Takes the bacteria in runoff, on sediment and in percolation from the top layer; returns those leached.
float carry_off(const Kind& kind, const Hru& hru, const HruDay& day, const Basin& basin) {
    const SoilLayer& top = hru.layers(1);
    const float soil = top.sol_bd * top.sol_z;
    float& in_solution = kind.pools.in_solution;
    float& sorbed = kind.pools.sorbed;

    // Runoff draws before percolation does, so the leached amount is reckoned on what runoff has
    // left in solution.
    kind.loads.in_runoff = draw(in_solution, std::max(in_solution * hru.surfq / (soil * basin.bactkdq), 0.0f));
    // Without enrichment nothing is drawn, and the sediment load in the day record stays as it
    // was.
    if (day.enratio > 0) {
        kind.loads.on_sediment = draw(sorbed, sorbed * day.enratio / (soil / 1000) * 0.0001f * hru.sedyld / hru.hru_ha);
    }
    return draw(in_solution, std::max(top.sol_prk * in_solution / (top.conv_wt / kg_per_ton * basin.bactmx), 0.0f));
}

void live_a_day(const Kind& kind, const Hru& hru, const HruDay& day, const Surroundings& around) {
    BacteriaPools& pools = kind.pools;
    const BacteriaRates& rates = kind.rates;
    pools.in_solution = zero_below(pools.in_solution);
    pools.sorbed = zero_below(pools.sorbed);
    if (day.precipday >= wash_off_rain) pools.in_solution += draw(pools.on_foliage, rates.wof * pools.on_foliage);
    // Copied after the wash-off, so that arrivals from the foliage do not hide part of the day's
    // loss in the sums below.
    const BacteriaPools before = pools;

    const float warmth = theta(1, around.basin.thbact, hru.tmpav);
    die_off(pools.on_foliage, rates.on_foliage * warmth, rates.bactmin);
    die_off(pools.in_solution, rates.in_solution * warmth, rates.bactmin);
    die_off(pools.sorbed, rates.sorbed * warmth, rates.bactmin);
    const float leached = carry_off(kind, hru, day, around.basin);

    if (!around.calendar.reporting) return;
    // This loss is die-off, runoff and leaching together: 100 in solution falling to 60 with
    // hru_dafr at 0.01 adds 0.4.
    kind.totals.sdiegroq += (before.in_solution - pools.in_solution) * hru.hru_dafr;
    kind.totals.sdiegros += (before.sorbed - pools.sorbed) * hru.hru_dafr;
    kind.totals.sbactro += kind.loads.in_runoff * hru.hru_dafr;
    kind.totals.sbactsed += kind.loads.on_sediment * hru.hru_dafr;
    kind.totals.sbactlch += leached * hru.hru_dafr;
}

}  // namespace

void bacteria(Hru& hru, HruDay& day, const Surroundings& around) {
    const Basin& basin = around.basin;
    Watershed& totals = around.watershed;
    if (any(hru.bactp)) {
        hru.bactp.on_foliage = zero_below(hru.bactp.on_foliage);
        live_a_day({hru.bactp, day.bactp, basin.persistent, totals.persistent_bacteria}, hru, day, around);
    }
    if (any(hru.bactlp)) {
        live_a_day({hru.bactlp, day.bactlp, basin.less_persistent, totals.less_persistent_bacteria}, hru, day, around);
    }
}

}  // namespace morvandel
