#include "land/practices/fixed_practices.h"

#include <initializer_list>

#include "formulas/units.h"
#include "land/practices/load_reduction.h"

namespace morvandel {

namespace {

/// Brings the `treated` share of a group of loads down to `cap` mg/L; one unit of load makes `per_unit` mg/L.
void cap_concentration(std::initializer_list<float*> loads, float per_unit, float cap, float treated) {
    float total = 0;
    for (const float* load : loads) total += *load;
    const float concentration = per_unit * total;
    if (concentration <= cap || concentration <= 0) return;
    for (float* load : loads) *load *= treated * cap / concentration + 1 - treated;
}

}  // namespace

void bmpfixed(Hru& hru, HruDay& day) {
    const PassingShares passing{
        .sediment = left_after(hru.bmp_sed),
        .organic_n = left_after(hru.bmp_pn),
        .particulate_p = left_after(hru.bmp_pp),
        .nitrate = left_after(hru.bmp_sn),
        .soluble_p = left_after(hru.bmp_sp),
        .dissolved_bacteria = left_after(hru.bmp_bac),
        .sorbed_bacteria = left_after(hru.bmp_bac),
    };
    reduce_surface_loads(hru, day, passing);
    hru.latno3 *= passing.nitrate;
    hru.no3gw *= passing.nitrate;
    hru.minpgw *= passing.soluble_p;
}

void urb_bmp(Hru& hru) {
    if (hru.qdr <= 0.1f) return;
    const float per_kg_ha = 100 / hru.qdr;
    const float treated = hru.pot_fr;
    cap_concentration({&hru.sedyld}, per_kg_ha * kg_per_ton / hru.hru_ha, hru.sed_con, treated);
    cap_concentration({&hru.surqno3, &hru.latno3, &hru.no3gw}, per_kg_ha, hru.soln_con, treated);
    cap_concentration({&hru.surqsolp, &hru.minpgw}, per_kg_ha, hru.solp_con, treated);
    cap_concentration({&hru.sedorgn}, per_kg_ha, hru.orgn_con, treated);
    cap_concentration({&hru.sedorgp, &hru.sedminpa, &hru.sedminps}, per_kg_ha, hru.orgp_con, treated);
}

}  // namespace morvandel
