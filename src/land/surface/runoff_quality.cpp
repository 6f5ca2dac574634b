/*
 * Works out the quality of an HRU's runoff from its sediment and nutrient loads. enrsb must
 * precede subwq, which turns enratio and the cleaned sedyld into organic carbon and from that into
 * oxygen demand; latsed then raises the same loads in place, floored at 0.
 */
#include "land/surface/runoff_quality.h"

#include <algorithm>
#include <cmath>

#include "formulas/numbers.h"
#include "formulas/physics.h"
#include "formulas/units.h"

namespace morvandel {

namespace {

/// Chlorophyll-a, ug/L: a supply set by the nutrients that the runoff carries, diluted in its flow.
float chlorophyll(const Hru& hru) {
    const float flow = hru.surfq * hru.hru_km / megalitres_a_day;  // m3/s
    if (flow <= 1e-5f) return 0;
    const float phosphorus = ha_per_km2 * hru.hru_km * (hru.sedorgp + hru.surqsolp) / 31;  // kmol
    const float nitrogen = ha_per_km2 * hru.hru_km * (hru.surqno3 + hru.sedorgn) / 14;     // kmol
    // At a flow of 0.5 m3/s, both nutrients give 501, nitrogen with hardly any phosphorus gives
    // 3.2, and no nitrogen gives 0.
    if (phosphorus > negligible) return nitrogen > 0 ? 501.1873f / (2 * flow) : 0;
    return nitrogen > negligible ? 3.1622777f / (2 * flow) : 0;
}

}  // namespace

void enrsb(Hru& hru, HruDay& day) {
    if (hru.sedyld < 1e-4f) {
        hru.sedyld = 0;
        hru.sedyld_classes = {};
    }
    // 1 mm on 1 ha is 10 m3, hence the 0.1: 5 t from 10 ha in 10 mm make 0.005 t/m3, an enratio of
    // about 2.9.
    const float concentration = 0.1f * hru.sedyld / (hru.hru_ha * hru.surfq + negligible);  // t/m3
    day.enratio = concentration > negligible ? std::min(3.5f, 0.78f * std::pow(concentration, -0.2468f)) : 0;
}

void subwq(Hru& hru, HruDay& day, const Basin& basin) {
    // Leaves before the divisions by surfq below; the earlier results in the HRU then stay as they
    // were.
    if (basin.runoff_quality() && hru.surfq <= 1e-4f) return;
    day.soxy = oxygen_saturation(std::max(0.1f, water_temperature(hru.tmpav)));
    hru.doxq = day.soxy;
    if (!basin.runoff_quality()) return;

    const float organic_carbon = hru.layers(1).sol_cbn / 100 * day.enratio * hru.sedyld * kg_per_ton;  // kg
    hru.chl_a = chlorophyll(hru);
    hru.cbodu = 2.7f * organic_carbon / (hru.surfq * hru.hru_km);
    hru.doxq = std::max(0.0f, day.soxy - 1.047f * hru.cbodu * hru.t_ov / hours_per_day);
}

void latsed(Hru& hru) {
    const auto add = [](float& load, float amount) { load = std::max(0.0f, load + amount); };
    const float water = hru.latq + hru.gw_q;
    const float sediment = water * hru.hru_km * hru.lat_sed;
    add(hru.sedyld, sediment);
    // Each size class grows by its share in det, alongside the total.
    for (const auto size : soil_sediment_sizes) add(hru.sedyld_classes.*size, sediment * hru.det.*size);
    add(hru.sedorgn, water * hru.lat_orgn / 10000);
    add(hru.sedorgp, water * hru.lat_orgp / 10000);
}

}  // namespace morvandel
