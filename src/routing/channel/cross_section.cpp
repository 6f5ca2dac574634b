/*
 * Relates depth, area and flow in a reach whose profile is a trapezoid up to the banks with a
 * wider one on top. The searches first compare with the bankfull area or flow to choose the
 * trapezoid, then work with a height above that trapezoid's own bottom. An area is turned into a
 * depth in closed form, while a flow is met by trying grid points.
 */
#include "routing/channel/cross_section.h"

#include <algorithm>
#include <cmath>

#include "formulas/numbers.h"
#include "formulas/water_bodies/hydraulics.h"

namespace morvandel {

namespace {

constexpr float floodplain_widths = 5;  // its bottom, in widths of the channel
constexpr float floodplain_side_slope = 4;
// Wetted length of one side per metre of height, sqrt(1 + 4 * 4), so it must change along with the
// side slope.
constexpr float floodplain_slant = 4.1231055f;

constexpr float depth_grid = 0.01f;  // m
constexpr int last_grid_point = 1 << 24;

WettedSection in_channel(const ReachWater& reach, float depth) {
    const float bottom = reach.phi.bottom_width;
    return {depth, (bottom + reach.chside * depth) * depth, bottom + 2 * depth * bank_slant(reach)};
}

WettedSection above_banks(const ReachWater& reach, float height) {
    const float flooded_area = (floodplain_widths * reach.ch_w + floodplain_side_slope * height) * height;
    const float channel_perimeter = in_channel(reach, reach.ch_d).perimeter;
    // Four of the five widths count as wetted bed, as the fifth lies open over the channel.
    return {reach.ch_d + height, reach.phi.bankfull_area + flooded_area,
            channel_perimeter + (floodplain_widths - 1) * reach.ch_w + 2 * height * floodplain_slant};
}

/// The depth to which `area` fills a trapezoid.
float filling_depth(float area, float bottom_width, float side_slope) {
    // The sides, drawn on downwards, would meet this far below the bottom. With a bottom of 4, a
    // slope of 2 and an area of 6, the apex is 1 down and the depth is sqrt(1 + 3) - 1 = 1.
    const float apex_depth = bottom_width / (2 * side_slope);
    return std::max(0.0f, std::sqrt(square(apex_depth) + area / side_slope) - apex_depth);
}

/// Two grid points that enclose the first one that suffices.
struct Bracket {
    int low = 0;   ///< is too low, or 0
    int high = 0;  ///< suffices, or is the last point
};

/// Strides out from `start`, twice as far each time, until `suffices` changes.
template <class Test>
Bracket bracket_from(int start, const Test& suffices) {
    if (suffices(start)) {
        for (int high = start, stride = 1;; stride *= 2) {
            const int low = std::max(0, high - stride);
            if (low == 0 || !suffices(low)) return {low, high};
            high = low;
        }
    }
    for (int low = start, stride = 1;; stride *= 2) {
        const int high = low + stride;
        if (high >= last_grid_point || suffices(high)) return {low, high};
        low = high;
    }
}

/// The first grid point at which `suffices` holds, by bisection. It is found soonest if it lies near `start`.
template <class Test>
int first_grid_point(int start, const Test& suffices) {
    auto [low, high] = bracket_from(start, suffices);
    // Relies on every point above a sufficient one being sufficient too. With a start of 10 and a
    // first sufficient point of 5, the bracket is 3 to 7; halving tries 5, then 4, and returns 5.
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        if (suffices(middle)) {
            high = middle;
        } else {
            low = middle;
        }
    }
    return high;
}

}  // namespace

float top_width(const ReachWater& reach, float depth) {
    if (depth <= reach.ch_d) return reach.phi.bottom_width + 2 * reach.chside * depth;
    return floodplain_widths * reach.ch_w + 2 * floodplain_side_slope * (depth - reach.ch_d);
}

WettedSection section_of_area(const ReachWater& reach, float area) {
    const float flooded_area = area - reach.phi.bankfull_area;
    WettedSection section =
        flooded_area > 0
            ? above_banks(reach, filling_depth(flooded_area, floodplain_widths * reach.ch_w, floodplain_side_slope))
            : in_channel(reach, filling_depth(area, reach.phi.bottom_width, reach.chside));
    // Keeps the area as given, since one worked out again from the rounded depth could differ
    // slightly.
    section.area = area;
    return section;
}

WettedSection section_carrying(const ReachWater& reach, float flow, float likely_depth) {
    const bool flooded = flow > reach.phi.bankfull_flow;
    const auto section_at = [&](int point) {
        const float height = real(point) * depth_grid;
        return flooded ? above_banks(reach, height) : in_channel(reach, height);
    };
    const auto carries_flow = [&](int point) {
        const WettedSection section = section_at(point);
        return qman(section.area, section.area / section.perimeter, reach.ch_n, reach.ch_s) >= flow;
    };
    const float likely_height = flooded ? likely_depth - reach.ch_d : likely_depth;
    // The cap comes before the cast, since a float too large for an int has no defined conversion.
    const float start = std::min(positive_or(std::round(likely_height / depth_grid), 1.0f), real(last_grid_point));
    return section_at(first_grid_point(static_cast<int>(start), carries_flow));
}

}  // namespace morvandel
