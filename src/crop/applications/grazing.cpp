#include "crop/applications/grazing.h"

#include <algorithm>

#include "crop/applications/fertilizer.h"
#include "crop/growth/plant_matter.h"

namespace morvandel {

namespace {

/// Takes up to `wanted` kg/ha off the sward, but leaves `bio_min` standing.
PlantMatter take_from_sward(Hru& hru, float wanted) {
    const float spare = hru.bio_ms - std::max(hru.bio_min, 0.0f);
    const PlantMatter taken = foliage(hru, std::max(std::min(wanted, spare), 0.0f));
    take_off(hru, taken);
    // Rounding must not leave a crumb that would keep the herd grazing tomorrow.
    if (wanted >= spare) hru.bio_ms = std::max(hru.bio_min, 0.0f);
    return taken;
}

/// Leaf area and development fall with the biomass.
void set_back(Plant& plant, float biomass_before) {
    if (biomass_before <= 1) {
        plant.laiday = 0.05f;
        plant.phuacc = 0;
        return;
    }
    const float left = plant.bio_ms / biomass_before;
    plant.laiday *= left;
    plant.phuacc *= left;
}

}  // namespace

void graze(const Field& field) {
    Hru& hru = field.hru;
    const float biomass_before = hru.bio_ms;
    if (biomass_before > hru.bio_min) {
        take_from_sward(hru, hru.bio_eat);
        drop_on_ground(hru, take_from_sward(hru, hru.bio_trmp));
        drop_manure(field);
        set_back(hru, biomass_before);
        if (field.around.calendar.reporting) present_crop(hru).yldkg += biomass_before - hru.bio_ms;
    }
    if (hru.ndeat == hru.grz_days) hru.igrz = false;
}

}  // namespace morvandel
