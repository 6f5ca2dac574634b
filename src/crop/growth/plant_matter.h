#pragma once

#include "store/calendar.h"
#include "store/hru.h"

namespace morvandel {

/// Biomass with its nutrients, kg/ha.
struct PlantMatter {
    float mass = 0;
    float nitrogen = 0;
    float phosphorus = 0;

    PlantMatter operator*(float share) const { return {share * mass, share * nitrogen, share * phosphorus}; }
};

inline PlantMatter whole(const Plant& plant) {
    return {plant.bio_ms, plant.plantn, plant.plantp};
}

/// Takes `matter` off a plant, and leaves none of its pools below 0.
void take_off(Plant& plant, const PlantMatter& matter);

/// `mass` kg/ha of a plant's foliage: as rich as is best for its stage, if the plant holds that much.
PlantMatter foliage(const Plant& plant, float mass);

/// Adds `matter` to the residue on the ground.
void drop_on_ground(SoilProfile& soil, const PlantMatter& matter);

/// Adds dead roots to the residue of the layers in which they grew.
void leave_roots(Hru& hru, const PlantMatter& roots);

/// The sums of the crop that stands on the HRU.
RotationCrop& present_crop(Rotation& rotation);

/// Adds biomass that a harvest or the end of a season has taken to the sums of the year and of the crop.
void count_biomass(Rotation& rotation, float mass, const Calendar& calendar);

}  // namespace morvandel
