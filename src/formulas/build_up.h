#pragma once

#include "store/databases.h"

namespace morvandel {

/// The solids, kg per km of curb, that gather on streets in `days` without wash-off.
inline float solids_built_up(const UrbanLand& land, float days) {
    return days + land.thalf > 0 ? land.dirtmx * days / (days + land.thalf) : 0;
}

/// The inverse: the days that `solids` take to gather. Streets that fill at once, or hold nothing, need none.
inline float days_to_build_up(const UrbanLand& land, float solids) {
    return solids < land.dirtmx ? land.thalf * solids / (land.dirtmx - solids) : 0;
}

}  // namespace morvandel
