#pragma once

#include "store/hru.h"
#include "store/subbasin.h"

namespace morvandel {

/// The elevations, m, for which the day's weather was measured or generated.
struct StationElevations {
    float temperature = 0;
    float rain = 0;
};

/// The first band decides whether the weather changes with elevation.
inline bool has_bands(const SubbasinClimate& site) {
    return site.bands(1).elevb > 0 && site.bands(1).elevb_fr > 0;
}

/// Carries the HRU's weather from the stations to each band along the lapse rates, and replaces it by the sum over
/// the bands, weighted by their shares. Returns the factor by which that changes the rain of a step.
float spread_over_bands(Hru& hru, const SubbasinClimate& site, const StationElevations& stations);

}  // namespace morvandel
