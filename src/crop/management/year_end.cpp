/*
 * Three separate yearly steps for the soil, the trees and the operation schedule, which change the
 * HRU or plant in place.
 */
#include "crop/management/year_end.h"

#include <algorithm>

#include "crop/growth/plant_classes.h"
#include "crop/management/schedule.h"
#include "crop/management/tillage.h"

namespace morvandel {

void mix_biologically(Hru& hru, const Surroundings& around) {
    constexpr float deepest = 50;  // mm
    if (hru.biomix <= 0.001f) return;
    newtillmix(hru, {Mixing::Agent::soil_animals, std::min(hru.layers.last().sol_z, deepest), hru.biomix}, around);
}

void age_trees(Plant& plant, const Databases& databases) {
    const Crop& crop = databases.crops(plant.idplt);
    // With mat_yrs at 30, an age of 3 becomes 4, while 30 or more ends at 30.
    if (is_tree(crop)) plant.curyr_mat = plant.curyr_mat < crop.mat_yrs ? plant.curyr_mat + 1 : crop.mat_yrs;
}

void close_management_year(const Field& field, MissedOperation missed) {
    Hru& hru = field.hru;
    if (!hru.operations.empty()) {
        if (!at_end_of_year(hru)) operatn(field, /*dorm_flag=*/true);
        // Asked again because operatn may have brought the schedule to its end; under keep, one
        // that is still waiting stays where it is.
        if (at_end_of_year(hru) || missed == MissedOperation::pass_over) move_on(hru);
    }
    hru.phubase = 0;
    hru.yr_skip = false;
}

}  // namespace morvandel
