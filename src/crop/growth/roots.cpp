#include "crop/growth/roots.h"

#include <algorithm>

#include "formulas/numbers.h"

namespace morvandel {

namespace {

/// The integral of the root density between two depths, given as shares of the root depth. From 0 to 1 it is 1.
float roots_between(float upper, float lower) {
    return (0.022f * (lower - upper) + 0.0982906f * (expo(-11.7f * upper) - expo(-11.7f * lower))) / 0.12029f;
}

/// The roots in the top `layer_count` layers. The layer in which the roots end counts with its whole thickness,
/// measured up from their tips.
float roots_in_top(const SoilProfile& soil, float root_depth, int layer_count) {
    float sum = 0;
    for (int layer = 1; layer <= layer_count && soil.top_of(layer) < root_depth; ++layer) {
        const float reached = std::min(soil.layers(layer).sol_z, root_depth);
        sum += roots_between((reached - soil.thickness(layer)) / root_depth, reached / root_depth);
    }
    return std::min(sum, 1.0f);
}

}  // namespace

float rootfr(const SoilProfile& soil, float root_depth, int layer) {
    if (root_depth < negligible) return layer == 1 ? 1 : 0;
    const float in_layer = roots_in_top(soil, root_depth, layer) - roots_in_top(soil, root_depth, layer - 1);
    return in_layer / roots_in_top(soil, root_depth, soil.layers.size());
}

}  // namespace morvandel
