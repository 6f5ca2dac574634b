/*
 * Gathers one day's results of an HRU, its water bodies or a subbasin into arrays indexed by an
 * enum, bringing amounts for a whole area to a depth or a load per hectare where needed. The
 * inputs are only read, and each call returns a new array, so nothing is carried from one day to
 * the next. Each function opens its own enum because names such as `precipitation` occur in more
 * than one.
 */
#include "output/day_sums.h"

#include "formulas/areas.h"
#include "formulas/units.h"

namespace morvandel {
namespace {

// Some terms come from `hru` and others from `day`, so both must hold the results of the same day.
void fill_water(Slots<HruSum>& sums, const Hru& hru, const HruDay& day) {
    using enum HruSum;
    sums[precipitation] = hru.subp;
    sums[snowfall] = day.snofall;
    sums[snowmelt] = day.snomlt;
    // Adds the transmission loss back to give the runoff before it: 4 mm of `qday` and 1 mm of
    // `tloss` make 5 mm. Subtracting the `transmission_loss` slot gives `qday` again.
    sums[surface_runoff] = day.qday + day.tloss;
    sums[generated_runoff] = hru.surfq;
    sums[transmission_loss] = day.tloss;
    sums[lateral_flow] = hru.latq;
    sums[tile_flow] = day.qtile;
    sums[groundwater_flow] = hru.gw_q;
    sums[water_yield] = hru.qdr;
    sums[percolation] = hru.sepbtm;
    sums[recharge] = hru.rchrg;
    sums[revap] = day.revapday;
    sums[deep_seepage] = day.gwseep;
    sums[potential_et] = day.pet_day;
    sums[evapotranspiration] = day.etday;
    sums[transpiration] = day.ep_day;
    sums[soil_evaporation] = day.es_day;
    sums[shallow_irrigation] = hru.shallirr;
    sums[deep_irrigation] = hru.deepirr;
    sums[curve_number_soil_water] = hru.sol_cnsw;
    sums[curve_number] = hru.cnday;
}

void fill_growing_conditions(Slots<HruSum>& sums, const Hru& hru) {
    using enum HruSum;
    sums[max_temperature] = hru.tmx;
    sums[min_temperature] = hru.tmn;
    sums[mean_temperature] = hru.tmpav;
    // Stands for the soil by the temperature of its second layer alone.
    sums[soil_temperature] = hru.second_layer().sol_tmp;
    sums[solar_radiation] = hru.hru_ra;
    // The HRU holds growth factors where 1 means no stress, so each is turned round: a factor of
    // 0.8 is stored as a stress of 0.2. Added over days, these give days of stress.
    sums[water_stress] = 1 - hru.strsw;
    sums[temperature_stress] = 1 - hru.strstmp;
    sums[nitrogen_stress] = 1 - hru.strsn;
    sums[phosphorus_stress] = 1 - hru.strsp;
}

// The two uptakes are read from the HRU, and all other terms from the day's record.
void fill_nutrient_cycle(Slots<HruSum>& sums, const Hru& hru, const HruDay& day) {
    using enum HruSum;
    sums[fertilizer_n] = day.fertn;
    sums[fertilizer_p] = day.fertp;
    sums[auto_fertilizer_n] = day.auton;
    sums[auto_fertilizer_p] = day.autop;
    sums[continuous_fertilizer_n] = day.cfertn;
    sums[continuous_fertilizer_p] = day.cfertp;
    sums[grazing_n] = day.grazn;
    sums[grazing_p] = day.grazp;
    sums[rain_nitrate] = day.no3pcp;
    sums[fixed_n] = day.fixn;
    sums[fresh_to_mineral_n] = day.rmn2tl;
    sums[active_to_mineral_n] = day.hmntl;
    sums[active_to_stable_n] = day.rwntl;
    sums[fresh_to_mineral_p] = day.rmptl;
    sums[humus_to_mineral_p] = day.hmptl;
    sums[soluble_to_active_p] = day.rmp1tl;
    sums[active_to_stable_p] = day.roctl;
    sums[denitrification] = day.wdntl;
    sums[n_uptake] = hru.nplnt;
    sums[p_uptake] = hru.pplnt;
}

void fill_loads(Slots<HruSum>& sums, const Hru& hru, const HruDay& day) {
    using enum HruSum;
    // The yield is for the whole HRU, so 6 t from 3 ha become 2 t/ha. The nutrient loads below are
    // stored without this division.
    sums[sediment_yield] = per_hectare(hru.sedyld, hru.hru_ha);
    sums[usle_soil_loss] = day.usle;
    sums[organic_n] = hru.sedorgn;
    sums[organic_p] = hru.sedorgp;
    // Joins the two mineral pools. Organic phosphorus is left out here because it has its own
    // slot.
    sums[sediment_p] = hru.sedminpa + hru.sedminps;
    sums[runoff_nitrate] = hru.surqno3;
    sums[lateral_nitrate] = hru.latno3;
    sums[tile_nitrate] = hru.tileno3;
    sums[leached_nitrate] = hru.percn;
    sums[groundwater_nitrate] = hru.no3gw;
    sums[runoff_soluble_p] = hru.surqsolp;
    sums[groundwater_soluble_p] = hru.minpgw;
    // Counts the bacteria dissolved in runoff together with those attached to sediment.
    sums[persistent_bacteria] = day.bactp.in_runoff + day.bactp.on_sediment;
    sums[less_persistent_bacteria] = day.bactlp.in_runoff + day.bactlp.on_sediment;
}

}  // namespace

// The four fillers write separate slots, so their order does not matter. A new slot needs a line
// in one of them, or it keeps its initial value.
Slots<HruSum> hru_day_sums(const Hru& hru, const HruDay& day) {
    Slots<HruSum> sums;
    fill_water(sums, hru, day);
    fill_growing_conditions(sums, hru);
    fill_nutrient_cycle(sums, hru, day);
    fill_loads(sums, hru, day);
    return sums;
}

Slots<ImpoundmentSum> impoundment_day_sums(const Hru& hru, const HruDay& day) {
    using enum ImpoundmentSum;
    Slots<ImpoundmentSum> sums;
    // Every volume and sediment mass below is divided by the area, so an HRU without area returns
    // the slots untouched.
    if (hru.hru_ha <= 0) return sums;
    // A millimetre on a hectare is 10 m3, so on 3 ha it is 30 m3, and 60 m3 of pond rain become 2
    // mm. The depth is over the HRU, not over the pond's own surface.
    const float m3_per_mm = m3_per_mm_ha * hru.hru_ha;
    sums[pond_rain] = day.pnd.pcp / m3_per_mm;
    sums[pond_inflow] = day.pnd.flwi / m3_per_mm;
    sums[pond_evaporation] = day.pnd.ev / m3_per_mm;
    sums[pond_seepage] = day.pnd.sep / m3_per_mm;
    sums[pond_outflow] = day.pnd.flwo / m3_per_mm;
    sums[pond_sediment_in] = day.pnd.sedi / hru.hru_ha;
    sums[pond_sediment_out] = day.pnd.sedo / hru.hru_ha;
    sums[wetland_rain] = day.wet.pcp / m3_per_mm;
    sums[wetland_inflow] = day.wet.flwi / m3_per_mm;
    sums[wetland_evaporation] = day.wet.ev / m3_per_mm;
    sums[wetland_seepage] = day.wet.sep / m3_per_mm;
    sums[wetland_outflow] = day.wet.flwo / m3_per_mm;
    sums[wetland_sediment_in] = day.wet.sedi / hru.hru_ha;
    sums[wetland_sediment_out] = day.wet.sedo / hru.hru_ha;
    // Of the pothole's water terms only the inflow is converted from a volume. The others are
    // stored as they stand, so dividing them too would make them far too small.
    sums[pothole_rain] = day.potpcpmm;
    sums[pothole_inflow] = day.potflwi / m3_per_mm;
    sums[pothole_evaporation] = day.potevmm;
    sums[pothole_seepage] = day.potsepmm;
    sums[pothole_outflow] = day.potflwo;
    sums[pothole_sediment_in] = day.potsedi / hru.hru_ha;
    sums[pothole_sediment_out] = day.potsedo / hru.hru_ha;
    return sums;
}

// Only the sediment is divided by `area`; the other terms go in as the subbasin's day holds them.
Slots<SubbasinSum> subbasin_day_sums(const SubbasinDay& day, float area) {
    using enum SubbasinSum;
    Slots<SubbasinSum> sums;
    sums[precipitation] = day.sub_subp;
    sums[snowmelt] = day.sub_snom;
    sums[potential_et] = day.sub_pet;
    sums[evapotranspiration] = day.sub_etday;
    sums[percolation] = day.sub_sep;
    sums[surface_runoff] = day.sub_qd;
    sums[lateral_flow] = day.sub_latq;
    sums[groundwater_flow] = day.sub_gwq;
    sums[water_yield] = day.sub_wyld;
    sums[sediment_yield] = per_hectare(day.sub_sedy, area);
    sums[organic_n] = day.sub_yorgn;
    sums[organic_p] = day.sub_yorgp;
    // Two pools are added here, as for the HRU, so that the slot means the same at both levels.
    sums[sediment_p] = day.sub_sedpa + day.sub_sedps;
    sums[soluble_p] = day.sub_solp;
    sums[runoff_nitrate] = day.sub_no3;
    sums[lateral_nitrate] = day.sub_latno3;
    sums[groundwater_nitrate] = day.sub_gwno3;
    sums[tile_nitrate] = day.sub_tileno3;
    return sums;
}

}  // namespace morvandel
