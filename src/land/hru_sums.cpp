/*
 * Adds the results of one HRU's day to the running sums of the HRU and of the watershed. Depths
 * and loads per hectare are weighted by the HRU's share of the watershed, so that the sums over
 * all HRUs are watershed means. On a forecast day the water balance goes to a separate set of
 * sums, and the watershed's soil, nutrient and pond terms are left out.
 */
#include "land/hru_sums.h"

#include <cmath>

#include "formulas/units.h"
#include "output/day_sums.h"

namespace morvandel {

namespace {

/// A term that is not a number is left out, so that one faulty HRU does not spoil the watershed's tables.
void add(float& sum, float term) {
    if (!std::isnan(term)) sum += term;
}

/// The terms of the water balance, which the watershed's day and the forecast period name alike.
template <class Sum>
void add_water(Slots<Sum>& sums, const Hru& hru, const HruDay& day) {
    // With a share of 0.2, 10 mm of rain on this HRU adds 2 mm to the watershed's mean.
    const float share = hru.hru_dafr;
    add(sums[Sum::precipitation], hru.subp * share);
    add(sums[Sum::snowfall], day.snofall * share);
    add(sums[Sum::snowmelt], day.snomlt * share);
    add(sums[Sum::sublimation], day.snoev * share);
    // Transmission loss is included here and also reported by itself in the next term, so the two
    // must not be added together.
    add(sums[Sum::surface_runoff], (day.qday + day.tloss) * share);
    add(sums[Sum::transmission_loss], day.tloss * share);
    add(sums[Sum::lateral_flow], hru.latq * share);
    add(sums[Sum::tile_flow], day.qtile * share);
    add(sums[Sum::groundwater_flow], hru.gw_q * share);
    add(sums[Sum::water_yield], hru.qdr * share);
    add(sums[Sum::percolation], hru.sepbtm * share);
    add(sums[Sum::recharge], hru.rchrg * share);
    add(sums[Sum::revap], day.revapday * share);
    add(sums[Sum::deep_seepage], day.gwseep * share);
    add(sums[Sum::potential_et], day.pet_day * share);
    add(sums[Sum::evapotranspiration], day.etday * share);
}

void add_states_and_loads(Slots<WatershedSum>& sums, const Hru& hru) {
    using enum WatershedSum;
    const float share = hru.hru_dafr;
    add(sums[soil_water], hru.sol_sw * share);
    // Goes in without the share, unlike its neighbours, so this sum is a total and not a mean over
    // the area.
    add(sums[sediment_yield], hru.sedyld);
    add(sums[organic_n], hru.sedorgn * share);
    add(sums[organic_p], hru.sedorgp * share);
    add(sums[runoff_nitrate], hru.surqno3 * share);
    add(sums[runoff_soluble_p], hru.surqsolp * share);
    add(sums[lateral_nitrate], hru.latno3 * share);
    add(sums[tile_nitrate], hru.tileno3 * share);
    add(sums[leached_nitrate], hru.percn * share);
    add(sums[groundwater_nitrate], hru.no3gw * share);
    add(sums[n_uptake], hru.nplnt * share);
}

// Pond amounts are added whole, without the HRU's share. The caller leaves out HRUs that have no
// pond.
void add_pond(Slots<WatershedSum>& sums, const HruDay& day) {
    using enum WatershedSum;
    add(sums[pond_rain], day.pnd.pcp);
    add(sums[pond_inflow], day.pnd.flwi);
    add(sums[pond_evaporation], day.pnd.ev);
    add(sums[pond_seepage], day.pnd.sep);
    add(sums[pond_outflow], day.pnd.flwo);
    // Negative on a day when the pond releases more than it receives.
    add(sums[pond_water_kept], day.pnd.flwi - day.pnd.flwo);
    add(sums[pond_sediment_in], day.pnd.sedi);
    add(sums[pond_sediment_out], day.pnd.sedo);
    add(sums[pond_sediment_settled], day.pnd.sedc);
}

void add_pesticides(Watershed& watershed, Hru& hru, const HruDay& day) {
    // The same number k has to mean the same pesticide in the HRU, in its day and in the
    // watershed.
    for (int k = 1; k <= hru.pesticides.size(); ++k) {
        HruPesticide& loads = hru.pesticides(k);
        const PesticideDay& in_soil = day.pesticides(k);
        // Multiplying by the HRU's hectares turns a load per hectare into the load of the whole
        // HRU.
        loads.hrupstd[HruPesticideSum::dissolved] = loads.pst_surq * mg_per_kg * hru.hru_ha;
        loads.hrupstd[HruPesticideSum::sorbed] = loads.pst_sed * mg_per_kg * hru.hru_ha;
        loads.hrupstd[HruPesticideSum::lateral] = in_soil.lat_pst * mg_per_kg * hru.hru_ha;
        // The day's slots are assigned and the longer sum adds them up, so this has to come after
        // the assignments above.
        loads.hrupstm += loads.hrupstd;

        // These slots are shared by all HRUs, so they are added to, while the HRU's own slots are
        // replaced.
        Slots<WatershedPesticideSum>& sums = watershed.pesticides(k).wpstdayo;
        sums[WatershedPesticideSum::dissolved] += hru.hru_dafr * loads.pst_surq * mg_per_kg;
        sums[WatershedPesticideSum::sorbed] += hru.hru_dafr * loads.pst_sed * mg_per_kg;
        sums[WatershedPesticideSum::leached] += hru.hru_dafr * in_soil.pstsol;
        sums[WatershedPesticideSum::lateral] += hru.hru_dafr * in_soil.lat_pst;
    }
}

}  // namespace

// Call it once per HRU and day, after the day's processes are done; a second call would count the
// day twice.
void sumv(Parm& parm, Hru& hru, const HruDay& day) {
    Watershed& watershed = parm.watershed;
    // Any one of pond, wetland or pothole is enough for the impoundment sums of the HRU, whereas
    // the watershed's pond terms below require a pond.
    const bool has_impoundment = hru.pnd.fr > 0 || hru.wet.fr > 0 || hru.pot_fr > 0;

    hru.hrumono += hru_day_sums(hru, day);
    if (has_impoundment) hru.wtrmon += impoundment_day_sums(hru, day);
    // The two sets of sums exclude each other, so a forecast day does not enter the watershed's
    // ordinary daily water balance.
    if (parm.calendar.ffcst) {
        add_water(watershed.fcstaao, hru, day);
    } else {
        add_water(watershed.wshddayo, hru, day);
        add_states_and_loads(watershed.wshddayo, hru);
        if (hru.pnd.fr > 0) add_pond(watershed.wshddayo, day);
    }
    // Runs on forecast days as well, unlike the nutrient and pond terms.
    add_pesticides(watershed, hru, day);
}

}  // namespace morvandel
