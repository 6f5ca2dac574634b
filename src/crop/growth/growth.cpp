#include "crop/growth/growth.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "crop/applications/fertilizer.h"
#include "crop/growth/nutrient_uptake.h"
#include "crop/growth/plant_classes.h"
#include "crop/growth/roots.h"
#include "crop/growth/water_uptake.h"
#include "crop/management/schedule.h"
#include "formulas/numbers.h"

namespace morvandel {

namespace {

/// Growth without stress, kg/ha: half of the radiation is of use, and the leaves catch it by Beer's law.
float potential_growth(const Hru& hru, const Crop& crop) {
    const float intercepted = 0.5f * hru.hru_ra * (1 - std::exp(-crop.ext_coef * (hru.laiday + 0.05f)));
    return std::max(crop.bio_e * intercepted, 0.0f);
}

/// The worst stress sets the pace.
float growth_factor(const Hru& hru) {
    return std::clamp(std::min({hru.strsw, hru.strstmp, hru.strsn, hru.strsp, hru.strsa}), 0.0f, 1.0f);
}

bool matures_over_years(const Crop& crop) {
    return is_tree(crop) && crop.mat_yrs >= 1;
}

/// The share of its full size that a young stand of trees can reach; 1 for other plants.
float stand_size(const Plant& plant, const Crop& crop) {
    return matures_over_years(crop) ? real(std::max(plant.curyr_mat, 0)) / real(crop.mat_yrs) : 1;
}

void add_biomass(Plant& plant, const Crop& crop, float gain) {
    plant.bio_ms += gain;
    if (matures_over_years(crop)) plant.bio_ms = std::min(plant.bio_ms, stand_size(plant, crop) * crop.bmx_trees);
    plant.bio_ms = std::max(plant.bio_ms, 0.0f);
    plant.rwt = root_share(plant.phuacc);
}

/// Leaves follow the crop's curve, slowed by stress, until they start to die; then they decline in a straight line.
void develop_canopy(Hru& hru, const Crop& crop, float factor) {
    const float size = stand_size(hru, crop);
    const float stage = crop.leaf(hru.phuacc);
    const float advance = stage - std::exchange(hru.laimxfr, stage);
    hru.cht = crop.chtmx * (is_tree(crop) ? size : std::sqrt(stage));

    if (hru.phuacc > crop.dlai) {
        hru.laiday = hru.olai * (1 - hru.phuacc) / (1 - crop.dlai);
    } else {
        const float largest = size * crop.blai;
        const float present = std::min(hru.laiday, largest);
        const float gain = advance * largest * (1 - std::exp(5 * (present - largest))) * std::sqrt(factor);
        hru.olai = hru.laiday = std::min(present + gain, largest);
        hru.lai_yrmx = std::max(hru.lai_yrmx, hru.laiday);
    }
    hru.laiday = std::max(hru.laiday, crop.alai_min);
}

/// The yield forms late in the season, and suffers from a drought in its second half.
void develop_yield(Plant& plant, const HruDay& day, const Crop& crop) {
    if (plant.phuacc > 0.5f && plant.phuacc < crop.dlai) {
        plant.plt_et += day.ep_day + day.es_day;
        plant.plt_pet += day.pet_day;
    }
    const float per_cent = 100 * plant.phuacc;
    plant.hvstiadj = crop.hvsti * per_cent / (per_cent + std::exp(11.1f - 10 * plant.phuacc));
}

void count_stress(Hru& hru, const Surroundings& around) {
    hru.strsw_sum += 1 - hru.strsw;
    hru.strstmp_sum += 1 - hru.strstmp;
    hru.strsn_sum += 1 - hru.strsn;
    hru.strsp_sum += 1 - hru.strsp;
    hru.strsa_sum += 1 - hru.strsa;
    if (!around.calendar.reporting) return;
    around.watershed.wshd_wstrs += (1 - hru.strsw) * hru.hru_dafr;
    around.watershed.wshd_tstrs += (1 - hru.strstmp) * hru.hru_dafr;
    around.watershed.wshd_nstrs += (1 - hru.strsn) * hru.hru_dafr;
    around.watershed.wshd_pstrs += (1 - hru.strsp) * hru.hru_dafr;
}

}  // namespace

void plantmod(const Field& field) {
    Hru& hru = field.hru;
    hru.sol_cov = std::max(0.0f, 0.8f * hru.bio_ms + hru.layers(1).sol_rsd);
    if (hru.nrot > 0) operatn(field);
    if (!hru.igro) return;
    swu(hru, field.day, field.crop());
    grow(field);
}

void grow(const Field& field) {
    Hru& hru = field.hru;
    HruDay& day = field.day;
    if (hru.idorm) return;

    const Crop& crop = field.crop();
    if (hru.phu_plt > 0) hru.phuacc += std::max(0.0f, (hru.tmpav - crop.t_base) / real(hru.phu_plt));
    if (hru.phuacc > 1) return;  // ripe

    hru.strstmp = tstr(crop, hru, field.around.subbasin.tmp_an);
    day.bioday = potential_growth(hru, crop);
    nup(field, crop);
    npup(field, crop);
    if (hru.auto_nstrs > 0 && is_non_legume(crop)) anfert(field);

    // With a target, the biomass approaches it whatever the stress.
    const bool has_target = hru.bio_targ > 0.01f;
    if (has_target) day.bioday *= (hru.bio_targ - hru.bio_ms) / hru.bio_targ;
    const float factor = has_target ? 1 : growth_factor(hru);

    add_biomass(hru, crop, day.bioday * factor);
    develop_canopy(hru, crop, factor);
    develop_yield(hru, day, crop);
    count_stress(hru, field.around);
}

float tstr(const Crop& crop, const DailyWeather& weather, float tmp_an) {
    const bool frost = weather.tmn <= tmp_an - 15;
    if (frost || weather.tmpav <= crop.t_base) return 0;

    // Growth stops as far above the best temperature as the base temperature lies below it.
    const float margin =
        weather.tmpav > crop.t_opt ? 2 * crop.t_opt - crop.t_base - weather.tmpav : weather.tmpav - crop.t_base;
    if (margin <= 0) return 0;
    const float strain = square((crop.t_opt - weather.tmpav) / (margin + negligible));
    return strain <= 200 ? std::exp(-0.1054f * strain) : 0;
}

}  // namespace morvandel
