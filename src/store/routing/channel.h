#pragma once

namespace morvandel {

/// A trapezoidal channel.
struct ChannelShape {
    float ch_w = 0;    ///< top width at bankfull, m
    float ch_d = 0;    ///< depth at bankfull, m
    float chside = 0;  ///< run of the banks per unit of rise
    float ch_s = 0;    ///< slope, m/m
    float ch_n = 0;    ///< Manning's n
    float ch_l2 = 0;   ///< length, km
};

/// What `ttcoef` derives from a shape.
struct ChannelHydraulics {
    float bottom_width = 0;           ///< m
    float bankfull_area = 0;          ///< m2
    float bankfull_flow = 0;          ///< m3/s
    float bankfull_storage_time = 0;  ///< time that a wave takes through the full channel, h
    float low_storage_time = 0;       ///< likewise at a tenth of the depth, h

    /// The storage constant K, h: a weighted sum of the two.
    float muskingum_constant(float bankfull_weight, float low_weight) const {
        return bankfull_weight * bankfull_storage_time + low_weight * low_storage_time;
    }
};

}  // namespace morvandel
