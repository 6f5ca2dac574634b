/*
 * Sorts crops by their idc, so that growth and nutrient uptake can choose between fixation,
 * automatic fertilising and tree growth.
 */
#pragma once

#include "store/databases.h"

namespace morvandel {

inline bool is_legume(const Crop& crop) {
    // The range test relies on the order of PlantClass: no other class may stand between these
    // two.
    return crop.idc >= PlantClass::warm_annual_legume && crop.idc <= PlantClass::perennial_legume;
}

/// Grasses, grains and trees: the plants that cannot fix nitrogen.
inline bool is_non_legume(const Crop& crop) {
    return crop.idc >= PlantClass::warm_annual && crop.idc <= PlantClass::tree;
}

inline bool is_annual(const Crop& crop) {
    return crop.idc == PlantClass::warm_annual_legume || crop.idc == PlantClass::cool_annual_legume ||
           crop.idc == PlantClass::warm_annual || crop.idc == PlantClass::cool_annual;
}

inline bool is_tree(const Crop& crop) {
    return crop.idc == PlantClass::tree;
}

}  // namespace morvandel
