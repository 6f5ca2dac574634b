#include "crop/management/harvest.h"

#include <algorithm>
#include <cmath>

#include "crop/growth/plant_matter.h"
#include "crop/growth/roots.h"
#include "formulas/numbers.h"
#include "formulas/units.h"

namespace morvandel {

namespace {

/// The share of a cut that is carried off; the rest stays on the ground as clippings.
constexpr float harvest_efficiency = 1;

/// For roots and tubers the harvest index is the yield over the rest of the plant, and so above 1.
bool yields_below_ground(const Crop& crop) {
    return crop.hvsti > 1.001f;
}

float above_ground(const Plant& plant) {
    return (1 - plant.rwt) * plant.bio_ms;
}

/// The harvest index of the crop's stage, lowered towards `wsyf` by a drought in the second half of the season.
float harvest_index(const Plant& plant, const Crop& crop) {
    constexpr SCurve water_response{6.13f, 0.0883f};
    constexpr float well_watered = 0.9993284f;
    const float water = plant.plt_pet < 10 ? well_watered : water_response(100 * plant.plt_et / plant.plt_pet);
    return std::max(std::min(crop.wsyf + (plant.hvstiadj - crop.wsyf) * water, crop.hvsti), 0.0f);
}

/// kg/ha
float harvestable(const Plant& plant, const Crop& crop, float index) {
    const float mass = yields_below_ground(crop) ? (1 - 1 / (1 + index)) * plant.bio_ms : index * above_ground(plant);
    return std::max(mass, 0.0f);
}

/// `mass` kg/ha of the harvested part of a crop, with no more nutrients than are `available`.
PlantMatter produce(const Crop& crop, float mass, const PlantMatter& available) {
    return {mass, std::max(std::min(crop.cnyld * mass, available.nitrogen), 0.0f),
            std::max(std::min(crop.cpyld * mass, available.phosphorus), 0.0f)};
}

/// Carries `mass` kg/ha off the field, with at most four fifths of the plant's nutrients.
void take_yield(const Field& field, float mass) {
    Hru& hru = field.hru;
    const PlantMatter yield = produce(field.crop(), mass, whole(hru) * 0.8f);
    take_off(hru, yield);
    field.day.yield = mass;
    if (!field.around.calendar.reporting) return;
    field.around.watershed.wshd_yldn += yield.nitrogen * hru.hru_dafr;
    field.around.watershed.wshd_yldp += yield.phosphorus * hru.hru_dafr;
    present_crop(hru).yldkg += mass;
    hru.yldanu += mass / kg_per_ton;
}

/// The share of the pesticide on the plant that goes with the harvested part.
float pesticide_harvested(const Crop& crop, float index) {
    return yields_below_ground(crop) ? 1 : std::min(index, 1.0f);
}

/// Of the pesticide on the plant, the share `fallen` reaches the ground and the share `kept` stays where it is.
void move_pesticides(Contaminants& hru, float fallen, float kept) {
    for (HruPesticide& pesticide : hru.pesticides) {
        pesticide.layers(1).sol_pst += fallen * pesticide.plt_pst;
        pesticide.plt_pst *= kept;
    }
}

/// Of the nutrients that a harvest leaves, the share that is in the stover and not in the roots.
float stover_share(float index, float root_share) {
    const float stover_and_roots = (1 - index) + root_share;
    return index > 1 || stover_and_roots == 0 ? 1 : (1 - index) / stover_and_roots;
}

void end_crop(Plant& plant) {
    plant.igro = plant.idorm = false;
    plant.bio_ms = plant.rwt = plant.plantn = plant.plantp = plant.laiday = plant.hvstiadj = 0;
    plant.strsw = 1;
}

/// The roots that die when only the share `standing` of the shoots is left. Whole kilograms survive.
PlantMatter roots_lost_to_cut(const Plant& plant, float standing) {
    const float roots = plant.rwt * plant.bio_ms;
    const float dead = roots - std::trunc(roots * standing);
    const float share = roots <= negligible ? 0 : dead / roots;
    return {dead, share * plant.plantn, share * plant.plantp};
}

/// A cut plant has fewer leaves and, unless it was ripe, goes back to an earlier stage.
void set_back(Plant& plant, const Crop& crop, float standing) {
    if (plant.bio_ms <= 0.001f) {
        plant.bio_ms = plant.laiday = plant.phuacc = 0;
        return;
    }
    plant.laiday = std::max(standing * plant.laiday, crop.alai_min);
    if (plant.phuacc < 0.999f) plant.phuacc *= standing;
    plant.rwt = root_share(plant.phuacc);
}

}  // namespace

void plantop(Hru& hru, const Crop& crop) {
    hru.igro = true;
    hru.idorm = false;
    static_cast<Season&>(hru) = {};
    hru.sol_zmx = std::min(hru.layers.last().sol_z, mm_per_m * crop.rdmx);
}

void harvkillop(const Field& field) {
    Hru& hru = field.hru;
    field.day.yield = 0;
    if (hru.idplt == 0) return;

    const Crop& crop = field.crop();
    const float index = hru.hi_targ > 0 ? hru.hi_targ : harvest_index(hru, crop);
    const bool root_crop = yields_below_ground(crop);
    const float stover = root_crop ? hru.bio_ms / (1 + index) : (1 - index) * above_ground(hru);
    const float roots = root_crop ? 0 : hru.rwt * hru.bio_ms;
    count_biomass(hru, hru.bio_ms, field.around.calendar);
    if (field.around.calendar.reporting) ++present_crop(hru).ncrops;

    take_yield(field, harvestable(hru, crop, index));
    const float in_stover = stover_share(index, hru.rwt);
    drop_on_ground(hru, {std::max(stover, 0.0f), in_stover * hru.plantn, in_stover * hru.plantp});
    leave_roots(hru, {std::max(roots, 0.0f), (1 - in_stover) * hru.plantn, (1 - in_stover) * hru.plantp});
    move_pesticides(hru, 1 - pesticide_harvested(crop, index), 0);
    end_crop(hru);
}

void harvestop(const Field& field) {
    Hru& hru = field.hru;
    field.day.yield = 0;
    if (hru.idplt == 0) return;

    const Crop& crop = field.crop();
    const float index = harvest_index(hru, crop);
    const float cut = harvestable(hru, crop, index);
    const float shoots = above_ground(hru);
    const float standing = shoots <= negligible ? 0 : std::max(1 - cut / shoots, 0.0f);
    PlantMatter dead_roots = roots_lost_to_cut(hru, standing);
    set_back(hru, crop, standing);

    take_yield(field, harvest_efficiency * cut);
    const PlantMatter clippings = produce(crop, (1 - harvest_efficiency) * cut, whole(hru));
    take_off(hru, clippings);
    drop_on_ground(hru, clippings);

    // The roots can return only the nutrients that the cut has left.
    dead_roots.nitrogen = std::min(dead_roots.nitrogen, hru.plantn);
    dead_roots.phosphorus = std::min(dead_roots.phosphorus, hru.plantp);
    take_off(hru, dead_roots);
    leave_roots(hru, dead_roots);

    const float with_cut = pesticide_harvested(crop, index);
    move_pesticides(hru, (1 - harvest_efficiency) * with_cut, 1 - with_cut);
    count_biomass(hru, cut + dead_roots.mass, field.around.calendar);
}

void killop(const Field& field) {
    Hru& hru = field.hru;
    count_biomass(hru, hru.bio_ms, field.around.calendar);
    drop_on_ground(hru, whole(hru) * (1 - hru.rwt));
    leave_roots(hru, whole(hru) * hru.rwt);
    move_pesticides(hru, 1, 0);
    end_crop(hru);
    hru.phuacc = 0;
}

}  // namespace morvandel
