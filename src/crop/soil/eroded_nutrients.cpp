/*
 * Moves nutrients from the top soil layer into the HRU's sediment loads. Each load is an eroded
 * share times the pools as they stand, so it has to be worked out before erode reduces them.
 */
#include "crop/soil/eroded_nutrients.h"

#include <algorithm>
#include <initializer_list>

#include "crop/soil/humus.h"
#include "formulas/numbers.h"

namespace morvandel {

namespace {

/// The share of a nutrient in the top layer that the day's sediment carries off. Sediment is richer than the soil, by
/// the HRU's `own_enrichment` if it has one.
float eroded_share(const Hru& hru, const HruDay& day, float own_enrichment) {
    const SoilLayer& top = hru.layers(1);
    const float enrichment = own_enrichment > 0.001f ? own_enrichment : day.enratio;
    // With enrichment 2, density 1.5, depth 10 and 5 of sediment per hectare, the share is 0.002 /
    // 0.15 * 5, about 0.067. The limit of 1 keeps erode from taking more than a pool holds.
    return std::min(0.001f * enrichment / (top.sol_bd * top.sol_z / 100) * hru.sedyld / hru.hru_ha, 1.0f);
}

void erode(float share, std::initializer_list<float*> pools) {
    for (float* pool : pools) *pool -= share * *pool;
}

}  // namespace

void orgn(Hru& hru, const HruDay& day) {
    SoilLayer& top = hru.layers(1);
    const float share = eroded_share(hru, day, hru.erorgn);
    const float organic = top.sol_orgn + top.sol_aorgn + top.sol_fon;
    hru.sedorgn = share * organic;
    if (organic > negligible) erode(share, {&top.sol_orgn, &top.sol_aorgn, &top.sol_fon});
}

void orgncmorv(Hru& hru, const HruDay& day) {
    SoilLayer& top = hru.layers(1);
    const float share = eroded_share(hru, day, hru.erorgn);
    const float organic = humus_nitrogen(hru, 1) + top.sol_fon + top.sol_mn;
    hru.sedorgn = share * organic;
    // sol_n is a percentage and sol_orgn an amount, but both describe humus nitrogen, so both lose
    // the same share.
    if (organic > negligible) erode(share, {&top.sol_n, &top.sol_orgn, &top.sol_fon, &top.sol_mn});
}

void psed(Hru& hru, const HruDay& day) {
    constexpr float trace = 0.001f;  // kg/ha
    SoilLayer& top = hru.layers(1);
    const float organic = top.sol_orgp + top.sol_fop + top.sol_mp;
    // At or below the trace the share is 0, which sets all three loads to 0 and leaves the mineral
    // pools unchanged.
    const float share = organic + top.sol_actp + top.sol_stap > trace ? eroded_share(hru, day, hru.erorgp) : 0;
    hru.sedorgp = share * organic;
    hru.sedminpa = share * top.sol_actp;
    hru.sedminps = share * top.sol_stap;
    if (organic > trace) erode(share, {&top.sol_orgp, &top.sol_fop, &top.sol_mp});
    erode(share, {&top.sol_actp, &top.sol_stap});
}

}  // namespace morvandel
