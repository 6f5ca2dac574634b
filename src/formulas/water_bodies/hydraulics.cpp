/*
 * Derives a channel's trapezoidal section from its top width, depth and bank slope, then applies
 * Manning's equation for the bankfull flow and the storage times. `ttcoef` settles the side slope
 * first, in the caller's own shape, because the area and the bank length both depend on it.
 */
#include "formulas/water_bodies/hydraulics.h"

#include "formulas/numbers.h"

namespace morvandel {

namespace {

struct FlowSection {
    float area = 0;    ///< m2
    float radius = 0;  ///< hydraulic radius, m
};

FlowSection section_at(float depth, float bottom_width, const ChannelShape& shape) {
    const float area = bottom_width * depth + shape.chside * depth * depth;
    const float perimeter = bottom_width + 2 * depth * bank_slant(shape);
    return {area, area / perimeter};
}

/// Hours that a flood wave, which runs at 5/3 of the water's speed, takes through the channel.
float storage_time(const ChannelShape& shape, const FlowSection& section) {
    const float celerity = qman(1, section.radius, shape.ch_n, shape.ch_s) * 5 / 3;
    // Dividing by 3.6 turns km over m/s into hours: 36 km at 2 m/s take 5 hours.
    return shape.ch_l2 / celerity / 3.6f;
}

}  // namespace

ChannelHydraulics ttcoef(ChannelShape& shape) {
    if (shape.chside <= negligible) shape.chside = 2;
    float bottom_width = shape.ch_w - 2 * shape.ch_d * shape.chside;
    // Banks too flat for the width would meet above the bed. With a width of 10, a depth of 3 and
    // a slope of 2 the bottom would be -2, so it becomes 5 and the slope 5 / 6 = 0.83, which keeps
    // the top width at 10.
    if (bottom_width <= 0) {
        bottom_width = 0.5f * shape.ch_w;
        shape.chside = (shape.ch_w - bottom_width) / (2 * shape.ch_d);
    }
    const FlowSection bankfull = section_at(shape.ch_d, bottom_width, shape);
    const FlowSection low = section_at(0.1f * shape.ch_d, bottom_width, shape);
    return {.bottom_width = bottom_width,
            .bankfull_area = bankfull.area,
            .bankfull_flow = qman(bankfull.area, bankfull.radius, shape.ch_n, shape.ch_s),
            .bankfull_storage_time = storage_time(shape, bankfull),
            .low_storage_time = storage_time(shape, low)};
}

}  // namespace morvandel
