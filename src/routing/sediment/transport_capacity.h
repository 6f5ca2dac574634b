#pragma once

#include "store/basin.h"

// How much sediment a flow can carry. All results are in t/m3.

namespace morvandel {

/// A flow over a movable bed.
struct StreamFlow {
    float velocity = 0;    ///< m/s
    float depth = 0;       ///< m
    float radius = 0;      ///< hydraulic radius, m
    float slope = 0;       ///< m/m
    float grain_size = 0;  ///< median diameter of the bed material, mm
};

/// Bagnold's stream power, reduced to a power of the velocity.
float bagnold_capacity(float velocity, const Basin& basin);

/// Kodatie's power law, for `volume` m3 a day in a channel of the given mean width, m.
float kodatie_capacity(const StreamFlow& flow, float width, float volume);

/// The universal stream power of Molinas and Wu.
float molinas_wu_capacity(const StreamFlow& flow);

/// Yang's unit stream power for sand or gravel, in water of 15 deg C.
float yang_capacity(const StreamFlow& flow);

/// The capacity in one time step by the basin's method, in water of the given temperature, deg C.
float step_capacity(const StreamFlow& flow, float temperature, const Basin& basin);

}  // namespace morvandel
