/*
 * Moves biomass together with its nitrogen and phosphorus out of the plant and into the soil's
 * residue. Taking off and dropping are separate steps, so a caller that lays dead matter on the
 * ground passes the same PlantMatter to both.
 */
#include "crop/growth/plant_matter.h"

#include <algorithm>

#include "crop/growth/roots.h"
#include "formulas/units.h"

namespace morvandel {

namespace {

void add_residue(SoilLayer& layer, const PlantMatter& matter) {
    layer.sol_rsd = std::max(layer.sol_rsd + matter.mass, 0.0f);
    layer.sol_fon = std::max(layer.sol_fon + matter.nitrogen, 0.0f);
    layer.sol_fop = std::max(layer.sol_fop + matter.phosphorus, 0.0f);
}

}  // namespace

void take_off(Plant& plant, const PlantMatter& matter) {
    plant.bio_ms = std::max(plant.bio_ms - matter.mass, 0.0f);
    plant.plantn = std::max(plant.plantn - matter.nitrogen, 0.0f);
    plant.plantp = std::max(plant.plantp - matter.phosphorus, 0.0f);
}

PlantMatter foliage(const Plant& plant, float mass) {
    // With pltfr_n at 0.02, 1000 kg/ha asks for 20 kg/ha of nitrogen, but a plant that holds 15
    // gives only 15.
    return {mass, std::min(mass * plant.pltfr_n, plant.plantn), std::min(mass * plant.pltfr_p, plant.plantp)};
}

void drop_on_ground(SoilProfile& soil, const PlantMatter& matter) {
    add_residue(soil.layers(1), matter);
}

void leave_roots(Hru& hru, const PlantMatter& roots) {
    for (int layer = 1; layer <= hru.layers.size(); ++layer) {
        add_residue(hru.layers(layer), roots * rootfr(hru, hru.stsol_rd, layer));
    }
}

RotationCrop& present_crop(Rotation& rotation) {
    // An icr below 1 counts as the first crop.
    return rotation.rotation(std::max(rotation.icr, 1));
}

void count_biomass(Rotation& rotation, float mass, const Calendar& calendar) {
    if (!calendar.reporting) return;
    rotation.bio_yrms += mass / kg_per_ton;
    present_crop(rotation).bio_hv += mass;
}

}  // namespace morvandel
