#pragma once

#include "store/basin.h"
#include "store/routing/reach.h"

// The reactions of algae, nitrogen, phosphorus and oxygen in a stream. Their unit of time is that of the reach's
// rates: a day, or an hour when steps are routed.

namespace morvandel {

/// The rates at one temperature.
struct Kinetics : StreamRates {
    const AlgaeParameters& algae;
    float temperature = 0;  ///< deg C; running water does not freeze
    float soxy = 0;         ///< oxygen at saturation, mg/L
    float mumax = 0;        ///< largest growth of algae
    float rhoq = 0;         ///< their respiration

    Kinetics(const StreamRates& at_20_degrees, const AlgaeParameters& parameters, float water_temperature);
};

struct Sunlight {
    float intensity = 0;  ///< that algae can use, at the surface, MJ/(m2 h)
    float duration = 0;   ///< share of the time for which it counts
};

/// What the reactions depend on besides temperature and concentrations.
struct StreamConditions {
    float depth = 0;          ///< m
    float growth = 0;         ///< of algae, for each unit of them
    float sinking = 0;        ///< of algae, likewise
    float nitrification = 0;  ///< share of its full rate that the oxygen allows
};

/// Running water is taken to be at 0.1 deg C when it would freeze.
inline float above_freezing(float temperature) {
    return temperature > 0 ? temperature : 0.1f;
}

/// The conditions in `water` of a `depth` above 0.
StreamConditions conditions_in(const StreamConcentrations& water, float depth, const Sunlight& light,
                               const Kinetics& kinetics);

/// How fast each of the `reacting_constituents` changes, mg/L in a unit of time.
StreamConcentrations rates_of_change(const StreamConcentrations& water, const StreamConditions& conditions,
                                     const Kinetics& kinetics);

/// That of the algae alone.
float algae_change(float algae, const StreamConditions& conditions, const Kinetics& kinetics);

/// That of the oxygen alone.
float oxygen_change(const StreamConcentrations& water, const StreamConditions& conditions, const Kinetics& kinetics);

}  // namespace morvandel
