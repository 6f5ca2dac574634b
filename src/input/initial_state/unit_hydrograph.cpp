#include "input/initial_state/unit_hydrograph.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>

#include "formulas/numbers.h"

namespace morvandel {

namespace {

/// In time steps.
struct Timing {
    int peak = 0;
    int base = 0;
};

Timing timing_of(float hours, int idt) {
    constexpr float longest = 48;
    const float minutes = std::min(positive_or(hours, 0.0f), longest) * 60;
    const int peak = std::max(static_cast<int>(0.375f * minutes / real(idt)), 1);
    return {peak, std::max(static_cast<int>(std::ceil(minutes / real(idt))), peak + 1)};
}

// The shapes give the flow at the end of each step, as a share of the peak.

Series triangular_shape(const Timing& timing) {
    Series flows;
    for (int step = 1; step <= timing.base; ++step) {
        flows.add(step < timing.peak ? real(step) / real(timing.peak)
                                     : real(timing.base - step) / real(timing.base - timing.peak));
    }
    return flows;
}

/// A shape of 0 or less never recedes.
Series gamma_shape(const Timing& timing, float shape, int most_steps) {
    Series flows;
    for (int step = 1; step <= most_steps; ++step) {
        const float time = real(step) / real(timing.peak);
        // time^shape x exp((1 - time) x shape), in a form whose two factors cannot overflow against each other
        flows.add(std::exp(std::max(shape, 0.0f) * std::min(std::log(time) + 1 - time, 0.0f)));
        if (step < most_steps && step > timing.peak && flows.last() <= 0.0001f) return flows;
    }
    std::cout << " Unit Hydrograph duration is too long\n";
    return flows;
}

}  // namespace

Series unit_hydrograph(float sub_tc, const Basin& basin, const RunOptions& options) {
    const Timing timing = timing_of(0.6f * sub_tc + 0.5f + basin.tb_adj, options.idt);
    Series ordinates = basin.iuh == UnitHydrographShape::gamma ? gamma_shape(timing, basin.uhalpha, 2 * options.nstep)
                                                               : triangular_shape(timing);
    float at_start = 0;
    for (float& ordinate : ordinates) {
        const float at_end = ordinate;
        ordinate = (std::exchange(at_start, at_end) + at_end) / 2;
    }
    const float total = sum_of(ordinates);
    for (float& ordinate : ordinates) ordinate /= total;
    return ordinates;
}

}  // namespace morvandel
