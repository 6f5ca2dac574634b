#pragma once

#include "formulas/numbers.h"
#include "formulas/units.h"

// What the files of ponds, wetlands and reservoirs have in common.

namespace morvandel {

/// The area and volume of a body of water at one level.
struct Level {
    float& area;
    float& volume;
};

/// The principal and the emergency spillway of a pond or reservoir; the normal and the highest level of a wetland.
struct Levels {
    Level low;
    Level high;

    bool hold_water() const { return low.volume + high.volume > 0; }
};

/// The volume at the lower level, 10^4 m3: as given, or estimated from the higher one.
inline float lower_volume(float low, float high) {
    return positive_or(low, 0.9f * high);
}

/// The volume that the lower level will have at the start, 10^4 m3. A body that cannot hold water keeps its sizes.
inline float lower_volume_at_start(const Levels& levels) {
    return levels.hold_water() ? lower_volume(levels.low.volume, levels.high.volume) : levels.low.volume;
}

/// Needs one of the volumes, in 10^4 m3.
inline void estimate_missing_sizes(const Levels& levels) {
    const auto& [low, high] = levels;
    high.volume = positive_or(high.volume, 1.11f * low.volume);
    low.volume = lower_volume(low.volume, high.volume);
    low.area = positive_or(low.area, 0.08f * low.volume);
    high.area = positive_or(high.area, 1.5f * low.area);
}

/// A pond or reservoir starts with no more than a tenth of its flood storage filled.
inline float largest_initial_volume(const Levels& spillways) {
    return spillways.low.volume + 0.1f * (spillways.high.volume - spillways.low.volume);
}

/// The velocity, m/day, at which a particle of `size` micrometres sinks, by Stokes' law.
inline float settling_velocity(float size) {
    return square(size / micrometres_per_mm) * 9864;
}

}  // namespace morvandel
