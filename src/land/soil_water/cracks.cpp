#include "land/soil_water/cracks.h"

#include <algorithm>

#include "formulas/numbers.h"

namespace morvandel {

float crackvol(SoilProfile& soil) {
    const bool dry = soil.sol_sw < 0.9f * soil.sol_sumfc;
    float total = 0;
    for (SoilLayer& layer : soil.layers) {
        const float potential = (layer.sol_fc - layer.sol_st) * layer.crdep / layer.sol_fc;
        const bool opens_slowly = dry && potential > layer.volcr;
        layer.volcr = std::max(0.0f, opens_slowly ? 0.00999999f * potential + 0.99f * layer.volcr : potential);
        total += layer.volcr;
    }
    return total;
}

void crackflow(Hru& hru, HruDay& day, const Basin& basin) {
    float swallowed = day.voltot;
    if (basin.routes_steps()) {
        // Runoff from pavement meets no cracks.
        swallowed = 0;
        for (HruStep& step : day.steps) swallowed += draw(step.hhqday, std::max(0.0f, day.voltot - swallowed));
    }
    hru.surfq = std::max(0.0f, hru.surfq - swallowed);
}

float percmacro(Hru& hru, const HruDay& day) {
    constexpr float least_flow = 1e-4f;  // mm
    const float bypassing = std::min(day.voltot, day.inflpcp);
    if (bypassing <= least_flow) return 0;

    const int last = hru.layers.size();
    float water = bypassing;
    float leaving = draw(water, 0.5f * day.voltot * hru.layers(last).volcr / hru.thickness(last));
    for (int j = last; j >= 1 && water >= negligible; --j) {
        SoilLayer& layer = hru.layers(j);
        const float absorbed = draw(water, std::max(0.0f, layer.sol_fc - layer.sol_st));
        layer.sol_st += absorbed;
        if (j > 1) hru.layers(j - 1).sol_prk += absorbed;
    }
    if (water > least_flow) leaving += water;
    hru.sepbtm += leaving;
    hru.layers(last).sol_prk += leaving;
    return bypassing;
}

}  // namespace morvandel
