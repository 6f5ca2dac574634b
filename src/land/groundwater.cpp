/*
 * Moves a day's water and nutrients through the shallow and deep aquifers of one HRU. gwmod sets
 * the recharge, revap and return flow, from which gwnutr and gw_no3 compute the loads, so it has
 * to run before them. Water that watuse adds waits in the HRU until the next recharge.
 */
#include "land/groundwater.h"

#include <algorithm>
#include <utility>

#include "formulas/numbers.h"
#include "formulas/units.h"

namespace morvandel {

namespace {

/// Water that left the soil reaches the aquifers after an exponential delay.
void recharge(Hru& hru, HruDay& day) {
    // Taking these amounts also clears them, so that no water is counted twice.
    const float from_elsewhere = std::exchange(hru.gwq_ru, 0.0f) + std::exchange(hru.rchrg_src, 0.0f);
    const float arriving = hru.sepbtm + day.tloss + from_elsewhere;
    // The rchrg on the right is still yesterday's. With a delay factor of 0.9, 10 mm arriving and
    // 2 mm yesterday, today's recharge is 2.8 mm.
    hru.rchrg = zero_below((1 - hru.gw_delaye) * arriving + hru.gw_delaye * hru.rchrg);
    day.gwseep = hru.rchrg * hru.rchrg_dp;
    hru.deepst += day.gwseep;
    hru.shallst += hru.rchrg - day.gwseep;
}

/// The flow, mm, that the shallow aquifer would give: yesterday's, receding towards today's recharge.
float recession_flow(const Aquifer& aquifer, const HruDay& day) {
    if (aquifer.shallst <= aquifer.gwqmn) return 0;
    return aquifer.alpha_bfe * aquifer.gw_q + (aquifer.rchrg - day.gwseep) * (1 - aquifer.alpha_bfe);
}

}  // namespace

void gwmod(Hru& hru, HruDay& day) {
    recharge(hru, day);
    // Computed before revap is drawn, while gw_q still holds yesterday's flow; revap then takes
    // its water first.
    const float return_flow = recession_flow(hru, day);
    day.revapday = draw(hru.shallst, hru.gw_revap * day.pet_day, hru.revapmn);
    hru.gw_q = draw(hru.shallst, return_flow, hru.gwqmn);
}

void gwnutr(Hru& hru) {
    // A concentration of 1 mg/l in 1 mm of water is 0.01 kg/ha, hence the division.
    hru.minpgw = hru.gwminp * hru.gw_q / 100;
}

void gw_no3(Hru& hru, HruDay& day) {
    hru.rchrg_n = (1 - hru.gw_delaye) * hru.percn + hru.gw_delaye * zero_below(hru.rchrg_n);
    hru.shallst_n = zero_below(hru.shallst_n + hru.rchrg_n);

    for (float* water : {&hru.shallst, &hru.gw_q, &day.revapday, &day.gwseep}) *water = zero_below(*water);
    // Today's outflows have already left the storage, so they are added back to get the water in
    // which the nitrate was dissolved.
    const float mixing_water = hru.shallst + hru.gw_q + day.revapday + day.gwseep;
    const float concentration = mixing_water > 1 ? zero_below(hru.shallst_n / mixing_water) : 0;

    hru.no3gw = hru.gw_q * concentration;
    const float with_revap = std::max(negligible, day.revapday * concentration);
    const float with_seepage = std::max(negligible, day.gwseep * concentration);
    // The loss factor applies only to the nitrate that stays behind.
    hru.shallst_n = std::max(0.0f, hru.shallst_n - hru.no3gw - with_revap - with_seepage) * hru.gw_nloss;
}

void watuse(Hru& hru, int month) {
    const auto depth = [&](float withdrawal) {
        // Two units of 10^4 m3 from 100 ha are 20 mm.
        return withdrawal == 0 ? 0 : withdrawal * m3_per_volume_unit / (m3_per_mm_ha * hru.hru_ha);
    };
    hru.pnd.vol = std::max(0.0f, hru.pnd.vol - hru.wupnd(month) * m3_per_volume_unit);

    const float from_shallow = depth(hru.wushal(month));
    // A negative withdrawal is water added; it joins the next recharge and its delay.
    if (from_shallow < 0) {
        hru.rchrg_src -= from_shallow;
    } else {
        hru.shallst = std::max(0.0f, hru.shallst - from_shallow);
    }
    hru.deepst = std::max(0.0f, hru.deepst - depth(hru.wudeep(month)));
}

}  // namespace morvandel
