#include "land/practices/grassed_waterway.h"

#include <algorithm>
#include <cmath>

#include "formulas/numbers.h"
#include "formulas/sediment.h"
#include "formulas/units.h"
#include "formulas/water_bodies/hydraulics.h"
#include "land/practices/load_reduction.h"

namespace morvandel {

namespace {

/// The water in a waterway whose sides run 8 m for each metre of rise.
struct Wetted {
    float depth = 0;  ///< m
    float area = 0;   ///< m2
};

Wetted wetted_to(const GrassedWaterway& way, int centimetres) {
    const float depth = 0.01f * real(centimetres);
    return {depth, (way.wat_phi.bottom_width + 8 * depth) * depth};
}

float flow_through(const GrassedWaterway& way, const Wetted& wetted) {
    const float perimeter = way.wat_phi.bottom_width + 2 * wetted.depth * 8.062258f;
    return qman(wetted.area, wetted.area / perimeter, way.grwat_n, way.grwat_s);
}

/// The first whole centimetre of depth that carries `peak` m3/s, or the full waterway.
Wetted wetted_by(const GrassedWaterway& way, float peak) {
    if (peak > way.wat_phi.bankfull_flow) return {way.grwat_d, way.wat_phi.bankfull_area};
    int too_shallow = 0;
    int enough = static_cast<int>(std::clamp(100 * way.grwat_d, 0.0f, 1e6f)) + 2;
    while (enough - too_shallow > 1) {
        const int middle = (too_shallow + enough) / 2;
        if (flow_through(way, wetted_to(way, middle)) >= peak) {
            enough = middle;
        } else {
            too_shallow = middle;
        }
    }
    return wetted_to(way, enough);
}

/// The shares that cross the grass above the water line.
struct PastSides {
    float water = 1;
    float sediment = 1;
};

PastSides past_sides(const Hru& hru, float flow_depth) {
    const float dry_sides = (hru.grwat_d - flow_depth) * 8.06f * hru.grwat_l * m_per_km;  // m2
    if (dry_sides <= negligible) return {};
    const float filtering = 0.2f * dry_sides;
    const float runoff_removal = percentage(95.6f - 10.79f * std::log(hru.hru_km * hru.surfq * 1e6f / filtering));
    return {left_after(runoff_removal),
            left_after(sediment_removal(kg_per_ton * hru.sedyld / filtering, runoff_removal))};
}

/// The most sediment, t/m3, that the flow keeps in suspension.
float transport_capacity(const GrassedWaterway& way, float peak, const Wetted& wetted) {
    float velocity = 0.001f;
    if (wetted.area > 1e-4f && way.wat_phi.bankfull_area > 0) {
        const float bankfull_celerity = way.wat_phi.bankfull_flow / way.wat_phi.bankfull_area * 5 / 3;
        velocity = std::min(peak / wetted.area, bankfull_celerity);
    }
    return way.grwat_spcon * velocity * std::sqrt(velocity);
}

}  // namespace

void grass_wway(Hru& hru, HruDay& day) {
    constexpr float storm_seconds = 3 * seconds_per_hour;
    if (hru.surfq <= 0.001f) return;
    const float volume = hru.surfq * m3_per_mm_km2 * hru.hru_km;
    const float mean_flow = volume / storm_seconds;
    const float peak = 2 * mean_flow / (1.5f * hru.tc_gwat);
    const Wetted wetted = wetted_by(hru, peak);
    const PastSides sides = past_sides(hru, wetted.depth);

    float carried = hru.sedyld * sides.sediment;
    if (mean_flow > 1e-4f) carried = std::min(carried, std::max(0.0f, transport_capacity(hru, peak, wetted) * volume));

    hru.sedyld = std::max(1e-4f, hru.sedyld);
    const float with_sediment = carried / hru.sedyld;
    remove_coarsest_first(hru.sedyld_classes, hru.sedyld - carried);
    const PassingShares passing{
        .sediment = with_sediment,
        .organic_n = with_sediment,
        .particulate_p = with_sediment,
        .nitrate = sides.water,
        .soluble_p = sides.water,
        .dissolved_pesticide = sides.water,
        .sorbed_pesticide = sides.sediment,
        .dissolved_bacteria = sides.water,
        .sorbed_bacteria = with_sediment,
    };
    reduce_surface_loads(hru, day, passing);
}

}  // namespace morvandel
